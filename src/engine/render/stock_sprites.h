// The few pictures that the engine draws with by itself. They are white, and take their colour from the tint.
#pragma once

#include <optional>

#include "engine/render/sprite.h"

namespace qv {

const Sprite& SquareSprite();
// A disc that fades gently from its middle to its rim: a point light's reach.
const Sprite& FalloffSprite();
// A bright core in a faint halo.
const Sprite& GlowSprite();
// For the discs: how far from the middle of the region a sample can pick up anything, in texels. None for others.
std::optional<float> ReachOfDisc(const Sprite& sprite);

}  // namespace qv
