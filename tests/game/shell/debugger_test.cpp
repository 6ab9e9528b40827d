#include "engine/ui/text/text.h"
#include "framework/debugger/debugger_component.h"
#include "game/game_fixture.h"

namespace qv {
namespace {

using Debugger = GameTest;

TEST_F(Debugger, ShowsTheLogUntilItIsClearedAndGoesWhenSwitchedOff) {
  Step();
  Log::Warning("A <b>loose</b> plank.");
  MyGameEntry::Debugger->SetActiveWindow(true);
  StepUntil([&] { return Game().CanTap("DebuggerToggle"); });
  Game().Tap("DebuggerToggle");
  const Ref<Text> log = MyGameEntry::Debugger->Object().FindDescendant("Log")->Find<Text>();
  EXPECT_THAT(log->Value, testing::HasSubstr("A ‹b>loose‹/b> plank."));

  Game().Tap("ClearLog");
  EXPECT_THAT(log->Value, testing::Not(testing::HasSubstr("plank")));
  MyGameEntry::Debugger->SetActiveWindow(false);
  EXPECT_FALSE(Game().CanTap("DebuggerToggle"));
}

}  // namespace
}  // namespace qv
