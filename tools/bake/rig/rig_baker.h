// Bakes each content/characters/**/*.rig into atlases, effect sprites and a clip set.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanCharacters(Plan& plan);

}  // namespace qv::bake
