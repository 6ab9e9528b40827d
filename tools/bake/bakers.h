// Every baker of the game's content.
#pragma once

#include "bake/driver/plan.h"

namespace qv::bake {

std::vector<Baker> AllBakers();

}  // namespace qv::bake
