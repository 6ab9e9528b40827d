// The options of the game and of its driver.
#pragma once

#include <optional>

#include "app/game_options.h"

namespace qv {

enum class Program { Game, Driver };

// Lays the arguments over `options`. Answers an exit code when the program should end at once, having said why.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Program program, GameOptions& options);

}  // namespace qv
