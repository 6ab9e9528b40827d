// What the driver's "state" command answers.
#pragma once

#include "drive/harness.h"
#include "engine/core/json.h"

namespace qv {

// {procedure, scene, forms: [name], errors, hero: {x, y, status, animation, hp, weapon},
//  characters: [{id, type, state, animation, x, y, hp}]}. What does not exist at the moment is null.
Json DescribeGame(const Harness& game);

}  // namespace qv
