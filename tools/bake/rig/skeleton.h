// Turns a pose into the place of every bone. Poses place hands and feet; elbows and knees follow.
#pragma once

#include "bake/rig/pose.h"

namespace qv::bake::rig {

using Skeleton = std::vector<Placement>;  // by bone

Skeleton Solve(const Rig& rig, const Pose& pose);

}  // namespace qv::bake::rig
