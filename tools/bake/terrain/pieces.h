// Turns the layouts in content/pieces into the piece templates of one random level, in its theme and with its enemies.
#pragma once

#include "bake/driver/job.h"

namespace qv::bake {

// Adds a child to `node` for every layout that its "pieces" names. docs/levels.md describes both.
void ExpandPieces(Job& job, Json& node);

}  // namespace qv::bake
