// Expands the "terrain" key of a scene object into tile maps, colliders and the things that its legend places.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanTerrain(Plan& plan);

}  // namespace qv::bake
