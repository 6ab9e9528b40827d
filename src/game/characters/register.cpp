/*
 * Enters the characters' component classes in ComponentTypes, each under a string equal to its
 * class name, once RegisterCharactersClasses is called.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/characters/animation/sprite_animation_controller.h"
#include "game/characters/enemy/enemy_component.h"
#include "game/characters/states/object_fsm_component.h"

namespace qv {

void RegisterCharactersClasses() {
  ComponentTypes::Add<SpriteAnimationController>("SpriteAnimationController");
  ComponentTypes::Add<EnemyComponent>("EnemyComponent");
  ComponentTypes::Add<ObjectFsmComponent>("ObjectFsmComponent");
}

}  // namespace qv
