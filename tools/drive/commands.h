// The driver's language: one command a line, answered by one JSON object.
#pragma once

#include <string_view>

#include "drive/harness.h"
#include "engine/core/json.h"

namespace qv {

// The answer always has "ok", and "error" when that is false.
Json RunCommand(Harness& game, std::string_view line);

}  // namespace qv
