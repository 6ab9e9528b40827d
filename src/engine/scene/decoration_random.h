// A random stream for what only decorates. It is the object's own, so that it cannot change a run, and it is seeded by
// the frame the object begins on and by its place, so that two alike side by side never draw in lockstep.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace qv {

inline RandomStream DecorationStream(const SceneObject& object, Vec2 place) {
  const int spot = FloorToInt(place.x * 7919.0 + place.y * 104729.0);
  return RandomStream((Clock::FrameCount() * 31 + object.SiblingIndex()) * 65537 + spot);
}

inline RandomStream DecorationStream(const SceneObject& object) { return DecorationStream(object, object.Position()); }

}  // namespace qv
