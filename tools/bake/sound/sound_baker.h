// Bakes content/sounds/*.sounds, the lists that say which recipes make which sound file.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanSounds(Plan& plan);

}  // namespace qv::bake
