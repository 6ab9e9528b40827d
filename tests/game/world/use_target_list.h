// The use targets that the hero could touch in the scene as it stands, where he stands to use each, and what a
// report calls it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qv {

class IInterActive;
class SceneObject;

struct Target {
  IInterActive* Thing = nullptr;
  const SceneObject* Object = nullptr;
  Rect Area;
};

// A pickup by what it holds, anything else by its path under the scene.
std::string NameOf(const SceneObject& object);
// Those that are out, with an area that the hero's body can touch.
std::vector<Target> TargetsOut();
// The hero's centre on the floor below the middle of the area, if there is a floor within his reach.
std::optional<Vec2> FloorBelow(const Rect& area);

}  // namespace qv
