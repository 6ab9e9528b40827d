// Scarves, capes, hair and tails. Nothing is simulated, so loops close: a cloth leaves its bone at its angle, and
// bends toward gravity, the pose's wind and the place where its bone was a moment ago.
#pragma once

#include "bake/rig/figure.h"

namespace qv::bake::rig {

void DrawCloth(SolidCanvas& canvas, const Part& cloth, const Moment& moment, Brush brush);

}  // namespace qv::bake::rig
