// The shake of a crackling line or of the camera: a point on a sphere of that radius, seen from the front, so that
// some of the jitter seems to come towards the eye.
#pragma once

#include <cmath>

#include "engine/core/random.h"

namespace qv {

inline Vec2 JitterOnSphere(RandomStream& random, float radius) {
  const float depth = random.Range(-1.f, 1.f);
  return DirectionOf(random.Range(0.f, 360.f)) * (std::sqrt(1 - depth * depth) * radius);
}

}  // namespace qv
