// Bakes the sources that the game reads as they are: tables, configs, scripts and the bundled service's files.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

void PlanPlainFiles(Plan& plan);

}  // namespace qv::bake
