// Plays the game by commands from standard input. Fails if a command did, or if the game logged an error.
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"

int main(int argc, char** argv) {
  using namespace qv;

  GameOptions options;
  if (const std::optional<int> exitCode = ParseCommandLine(argc, argv, Program::Driver, options)) return *exitCode;

  bool failed = false;
  const bool played = Guarded("Cannot run", [&] {
    Harness game(options);
    for (std::string line; std::getline(std::cin, line);) {
      const Json answer = RunCommand(game, line);
      failed = failed || !answer["ok"].AsBool();
      std::cout << answer.Dump() << std::endl;
    }
    game.Quit();
    failed = failed || game.ErrorCount() > 0;
  });
  return played && !failed ? EXIT_SUCCESS : EXIT_FAILURE;
}
