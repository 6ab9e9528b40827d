// The fixture of tests that play the real game. A logged error fails the test, unless the test takes it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/harness.h"
#include "drive/playable.h"
#include "engine/net/http_client.h"
#include "game/shell/my_game_entry.h"

namespace qv {

class GameTest : public testing::Test {
 protected:
  GameTest() { Log::SetPrintedLevel(LogLevel::Warning); }

  // Launches the game at its first use, so a test can change Options before that.
  Harness& Game() {
    if (!m_game) m_game.emplace(Options);
    return *m_game;
  }
  void Step(int frames = 1) { Game().Step(frames); }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) { return Game().StepUntil(done, maxFrames); }
  // Until every web request has had its answer, success or failure, which comes from another thread in real time.
  bool StepUntilAnswered() {
    return StepUntil([] { return HttpClient::Get().PendingCount() == 0; });
  }
  // The fixed steps that it takes until `done` holds, which a slowed game may take in fewer frames; -1 if it never
  // does.
  std::int64_t StepsUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    const std::int64_t start = Clock::StepCount();
    return StepUntil(done, maxFrames) ? Clock::StepCount() - start : -1;
  }
  static int StepsOf(float seconds) { return RoundToInt(seconds / Clock::FixedStep()); }
  // Timing cases run after each of these many steps of play, on which a sum of step lengths in floats would come to
  // a limit in a different way each time.
  static constexpr int kLeadIns[] = {3, 250, 1777};

  // Every playable scene as each of the seeds 1 to `seeds` lays it out, in turn, from a change as a portal makes it.
  void VisitEveryScene(int seeds, const std::function<void(int scene, int seed)>& visit) {
    for (const int scene : PlayableSceneIds()) {
      for (int seed = 1; seed <= seeds; ++seed) {
        Random::Seed(seed);
        Game().ChangeScene(scene);
        visit(scene, seed);
      }
    }
  }

  // Closes the game as a player would. The next use launches it again, on the same data folder.
  void QuitGame() {
    if (!m_game) return;
    m_game->Quit();
    EXPECT_THAT(m_game->TakeErrors(), testing::IsEmpty()) << "The game logged errors.";
    m_game.reset();
  }
  void TearDown() override { QuitGame(); }

  TempFolder DataFolder;
  GameOptions Options = OptionsFor(DataFolder);

 private:
  static GameOptions OptionsFor(const TempFolder& folder) {
    GameOptions options;
    options.Engine.DataFolder = folder.Path();
    return options;
  }

  std::optional<Harness> m_game;
};

}  // namespace qv
