#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

void RegisterWorldClasses() { ComponentTypes::Add<GameSceneSettingComponent>("GameSceneSettingComponent"); }

}  // namespace qv
