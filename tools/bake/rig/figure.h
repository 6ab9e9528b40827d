// Draws the parts of a posed rig.
#pragma once

#include "bake/rig/skeleton.h"

namespace qv::bake::rig {

// One frame, and what its cloth needs to know about the frames around it.
struct Moment {
  const Pose& Current;
  const Skeleton& Bones;
  const Skeleton& Earlier;  // a moment ago
  float Flutter = 0;        // in whole waves
};

Cutout DrawFigure(SolidCanvas& canvas, const Rig& rig, const Materials& materials, const Moment& moment);

}  // namespace qv::bake::rig
