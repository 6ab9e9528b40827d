/*
 * Drives the in-game debugger window through the same taps and key presses that a player would
 * use. Each test switches the window on, waits until its toggle can be tapped and taps it to
 * unfold the log. One then follows a logged line through display, clearing and switching off, and
 * the other checks which layer answers Escape.
 */
#include "engine/ui/text/text.h"
#include "framework/debugger/debugger_component.h"
#include "game/game_fixture.h"
#include "game/ui/base/ui_extension.h"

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
  // Only the opening brackets are swapped: "<b>" is shown as "‹b>", so the tag stays readable as
  // text in the log.
  EXPECT_THAT(log->Value, testing::HasSubstr("A ‹b>loose‹/b> plank."));

  Game().Tap("ClearLog");
  EXPECT_THAT(log->Value, testing::Not(testing::HasSubstr("plank")));
  MyGameEntry::Debugger->SetActiveWindow(false);
  EXPECT_FALSE(Game().CanTap("DebuggerToggle"));
}

// Its log folds away on Escape before anything under it answers: the window under it stays open, and Settings shut.
TEST_F(Debugger, EscapeFoldsTheLogAwayFirst) {
  Game().Enter();
  Step(30);
  UIExtension::OpenUIForm(UIFormId::OptionUIForm);
  ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::OptionUIForm); }, 200));
  MyGameEntry::Debugger->SetActiveWindow(true);
  StepUntil([&] { return Game().CanTap("DebuggerToggle"); });
  Game().Tap("DebuggerToggle");
  const SceneObject& details = *MyGameEntry::Debugger->Object().FindDescendant("Details");
  ASSERT_TRUE(details.IsActiveSelf());
  Game().Press(Key::Escape);
  Step(2);
  EXPECT_FALSE(details.IsActiveSelf());
  EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::OptionUIForm));
  Game().Press(Key::Escape);
  EXPECT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::OptionUIForm); }, 60));
  // The form is already gone here. The extra steps give Settings time to appear, had the second
  // Escape opened them too.
  Step(10);
  EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::SettingUIForm));
}

}  // namespace
}  // namespace qv
