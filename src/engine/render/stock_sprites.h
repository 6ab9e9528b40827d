// The few pictures that the engine draws with by itself. They are white, and take their colour from the tint.
#pragma once

#include "engine/render/sprite.h"

namespace qv {

const Sprite& SquareSprite();
// A disc that fades gently from its middle to its rim: a point light's reach.
const Sprite& FalloffSprite();
// A bright core in a faint halo.
const Sprite& GlowSprite();

}  // namespace qv
