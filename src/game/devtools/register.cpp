/*
 * Makes the developer forms, their row items and the picture tools known to the component registry
 * under text names, so that a component can be found by its name.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/devtools/editors/battle_config_ui_form.h"
#include "game/devtools/editors/enemy_battle_config_ui_form.h"
#include "game/devtools/editors/enemy_property_config_ui_form.h"
#include "game/devtools/editors/hero_weapon_attack_config_ui_form.h"
#include "game/devtools/editors/sprite_animation_config_ui_form.h"
#include "game/devtools/panel/debug_ui_form.h"
#include "game/devtools/pictures/picture_tools.h"

namespace qv {

// The name is a separate string, so renaming a class does not change what it is registered as, and
// a class left out here gets no entry from this function. It has to run before anything looks one
// of these names up.
void RegisterDevtoolsClasses() {
  ComponentTypes::Add<DebugUIForm>("DebugUIForm");
  ComponentTypes::Add<BattleConfigUIForm>("BattleConfigUIForm");
  ComponentTypes::Add<EnemyBattleConfigUIForm>("EnemyBattleConfigUIForm");
  ComponentTypes::Add<EnemyBattleConfigItem>("EnemyBattleConfigItem");
  ComponentTypes::Add<EnemyPropertyConfigUIForm>("EnemyPropertyConfigUIForm");
  ComponentTypes::Add<EnemyScenePropertyConfigItem>("EnemyScenePropertyConfigItem");
  ComponentTypes::Add<HeroWeaponAttackConfigUIForm>("HeroWeaponAttackConfigUIForm");
  ComponentTypes::Add<HeroWeaponAttackItem>("HeroWeaponAttackItem");
  ComponentTypes::Add<SpriteAnimationConfigUIForm>("SpriteAnimationConfigUIForm");
  ComponentTypes::Add<EditorSpriteAnimationItem>("EditorSpriteAnimationItem");
  ComponentTypes::Add<EditorSpriteAnimationEventItem>("EditorSpriteAnimationEventItem");
  ComponentTypes::Add<CameraCapture>("CameraCapture");
  ComponentTypes::Add<ConvertColor>("ConvertColor");
  ComponentTypes::Add<SaveTexture2D>("SaveTexture2D");
}

}  // namespace qv
