// Bakes the JSON sources: templates, forms, scenes, materials and settings.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanTrees(Plan& plan);

}  // namespace qv::bake
