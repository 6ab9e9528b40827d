/*
 * Supplies the default engine settings and builds the Framework, taking its data folder from the
 * running Desktop service.
 */
#include "app/game_options.h"

#include "engine/core/random.h"
#include "engine/input/desktop.h"
#include "game/register.h"

namespace qv {

EngineOptions DefaultEngineOptions() { return {.AssetFolder = QUORVANE_ASSET_DIR, .Title = "Quorvane"}; }

std::unique_ptr<Framework> StartGame(const GameOptions& options) {
  RegisterGameClasses();
  // Comes before the Framework, so that numbers drawn while building it follow the seed.
  if (options.Seed) Random::Seed(*options.Seed);
  FrameworkOptions framework = options.Framework;
  framework.DataFolder = Desktop::Get().DataFolder();
  return std::make_unique<Framework>(std::move(framework));
}

}  // namespace qv
