// The path of a striking edge from one frame to the next. The smear and the hit box are both made from it.
#pragma once

#include "bake/rig/skeleton.h"

namespace qv::bake::rig {

struct EdgePosition {
  Vec3 Root;
  Vec3 Tip;
};
using Sweep = std::vector<EdgePosition>;

// The edges of these names that the frame shows. Each name must find one.
std::vector<const Edge*> FindEdges(const Rig& rig, const PosedFrame& frame, const Names& names);

Sweep SweepInto(const Rig& rig, const PosedFrame& frame, const Edge& edge);

// In pixels; empty when the frame does not hit.
PixelArea HitArea(const Rig& rig, const PosedFrame& frame);

}  // namespace qv::bake::rig
