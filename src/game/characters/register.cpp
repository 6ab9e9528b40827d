#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/characters/animation/sprite_animation_controller.h"

namespace qv {

void RegisterCharactersClasses() { ComponentTypes::Add<SpriteAnimationController>("SpriteAnimationController"); }

}  // namespace qv
