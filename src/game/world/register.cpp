#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/function_collider.h"
#include "game/world/scenery/backgrounds.h"

namespace qv {

void RegisterWorldClasses() {
  ComponentTypes::Add<GameSceneSettingComponent>("GameSceneSettingComponent");
  ComponentTypes::Add<FunctionColliderBase>("FunctionColliderBase");
  ComponentTypes::Add<GroundBase>("GroundBase");
  // One line per class that content or a table names.
  RegisterBackgroundComponents();
}

}  // namespace qv
