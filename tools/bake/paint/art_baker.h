// Bakes every .art file into its atlases and a contact sheet.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanArt(Plan& plan);

}  // namespace qv::bake
