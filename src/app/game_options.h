// How a run of the game is set up, and the one way of starting it that the program, the driver and the tests share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "framework/framework.h"

namespace qv {

// The baked assets and the game's title, without a window or a sound card.
EngineOptions DefaultEngineOptions();

struct GameOptions {
  EngineOptions Engine = DefaultEngineOptions();
  // Its data folder is taken from the engine.
  FrameworkOptions Framework;
  // Without one, no two runs are alike.
  std::optional<std::uint64_t> Seed;
};

// Builds the start scene in the engine that is running. The game runs for as long as the result lives.
std::unique_ptr<Framework> StartGame(const GameOptions& options);

}  // namespace qv
