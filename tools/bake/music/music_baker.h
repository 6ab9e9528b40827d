// Performs each content/music/NAME.score into the stereo loop Music/NAME.mp3.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanMusic(Plan& plan);

}  // namespace qv::bake
