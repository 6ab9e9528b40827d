#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/function_collider.h"

namespace qv {

void RegisterWorldClasses() {
  ComponentTypes::Add<GameSceneSettingComponent>("GameSceneSettingComponent");
  ComponentTypes::Add<FunctionColliderBase>("FunctionColliderBase");
  ComponentTypes::Add<GroundBase>("GroundBase");
}

}  // namespace qv
