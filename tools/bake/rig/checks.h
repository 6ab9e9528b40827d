// Faults that would leave a character drawn but unable to play its part.
#pragma once

#include "bake/rig/rig.h"

namespace qv::bake::rig {

// Throws at a required clip or event that is missing, and at an attack that cannot hurt.
void CheckClips(const Rig& rig);

}  // namespace qv::bake::rig
