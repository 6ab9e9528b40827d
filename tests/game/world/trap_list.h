// The traps of the scene as it stands: where each can strike over its whole course, the floor of one caught in it,
// and what a report calls it. Spikes side by side make one trap, as a hollow of thorns.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qv {

class SceneObject;

struct TrapArea {
  std::string Name;
  const SceneObject* Object = nullptr;
  Rect Area;
  // Where a body caught in it stands; for a chasm, its rim.
  float Floor = 0;
  bool IsChasm = false;
  bool IsOut = false;  // in the scene as it stands, though it may rest
};

// Those below `root`, on or off.
std::vector<TrapArea> TrapsBelow(const SceneObject& root);

}  // namespace qv
