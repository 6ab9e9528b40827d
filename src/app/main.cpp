// The game: a window, a sound card and the real clock.
#include <cstdlib>

#include "app/command_line.h"

namespace {

// The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
// variable counts as unset.
const char* SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return locale;
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qv;

  GameOptions options;
  options.Engine.Display = DisplayMode::Window;
  options.Engine.Sound = AudioOutput::Device;
  // Program::Game offers no --locale, so the environment alone decides this.
  options.Framework.Locale = SystemLocale();
  if (const std::optional<int> exitCode = ParseCommandLine(argc, argv, Program::Game, options)) return *exitCode;

  return Engine::Main(options.Engine, [&options](Engine& engine) {
    // A local, so the game is destroyed after Run returns and while the engine still exists.
    const std::unique_ptr<Framework> game = StartGame(options);
    engine.Run();
  });
}
