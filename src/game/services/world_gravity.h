// Up, down and sideways, in a world whose gravity can turn.
#pragma once

#include "engine/physics/physics.h"

namespace qv::WorldGravity {

// Not normalised.
inline Vec2 Vector() { return Physics::Get().Gravity(); }
inline Vec2 Down() { return Normalized(Vector()); }
// +x under the normal gravity.
inline Vec2 Across() { return Perpendicular(Down()); }
// The rotation of something that stands upright.
inline float Angle() { return SignedAngle(kDown, Vector()); }

// The part of a vector that lies along gravity, and the part that lies across it.
inline Vec2 VerticalPart(Vec2 vector) { return Down() * Dot(vector, Down()); }
inline Vec2 HorizontalPart(Vec2 vector) { return Across() * Dot(vector, Across()); }

}  // namespace qv::WorldGravity
