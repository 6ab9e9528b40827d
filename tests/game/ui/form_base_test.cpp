/*
 * Checks the text that the forms use for numbers, then drives a running game through its user
 * interface. The form tests bring the game to the title screen, act by firing events, tapping
 * buttons or calling the form classes, and step frames before they look at what changed. Callbacks
 * and event listeners write words into one shared list, so a test can compare both which things
 * happened and in what order.
 */
#include "engine/render/screen.h"
#include "framework/base/base_component.h"
#include "framework/scene/scene_component.h"
#include "game/events/camera_events.h"
#include "game/events/scene_events.h"
#include "game/title_fixture.h"
#include "game/ui/base/form_text.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/ui/popups/message_box_ui_form.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Six significant digits, the most that a float holds, so that the rounding of its arithmetic never shows.
TEST(FormNumbers, ShowNoRoundingOfTheArithmeticAndSharesAsTheirOwnPercentage) {
  const std::pair<float, const char*> plain[] = {
      {30, "30"},
      {12.5f, "12.5"},
      {1.2f - 0.12f * 2, "0.96"},
      {0.08f * 5, "0.4"},
      {123456.7f, "123457"},
      {1234567, "1234567"},
      {1e6f, "1000000"},
      {0.1f, "0.1"},
      {-1.5f, "-1.5"},
      {-0.f, "0"},
      {0, "0"},
  };
  for (const auto& [value, text] : plain) {
    EXPECT_EQ(PlainNumber(value), text);
    // Rounding to six digits moves a value by at most half a unit in the sixth, which is 5e-6 of
    // it at worst. For 0 the tolerance is 0, so it must read back exactly.
    EXPECT_NEAR(std::stod(PlainNumber(value)), value, std::abs(value) * 5e-6) << text;
  }
  // A share is a fraction of one: 0.35 + 0.05 * 5 is 0.6 and shows as 60. The tiny last share
  // keeps its exponent, as 1e-7 is 1e-05 percent.
  const std::pair<float, const char*> percent[] = {
      {0.35f + 0.05f * 5, "60"}, {0.08f * 5, "40"}, {0.08f * 10, "80"}, {0.08f * 15, "120"}, {0.07f, "7"},
      {0.125f, "12.5"},          {0.0005f, "0.05"}, {1.5f, "150"},      {-0.2f, "-20"},      {0, "0"},
      {1e-7f, "1e-05"},
  };
  for (const auto& [share, text] : percent) EXPECT_EQ(PercentNumber(share), text) << share;
  // Halves go to the even neighbour, so 12.5 falls to 12 while 13.5 rises to 14.
  EXPECT_EQ(WholeNumber(12.5f), "12");
  EXPECT_EQ(WholeNumber(13.5f), "14");
}

class Forms : public TitleScreenTest {
 protected:
  // Dereferences the lookup unchecked, so the form must be open when this is called.
  static FramixForm& LoginForm() { return *UIExtension::GetUIForm(UIFormId::LoginUIForm); }
  static MessageBoxUIForm& Box() { return *MessageBoxUIForm::Instance; }
  static std::string BoxTitle() { return FindNamed(Box().Object(), "Box/Label").Get<Text>().Value; }
  // The handler keeps the bare pointer, so the line has to outlive it; string literals do.
  MeesageData::Handler Noting(const char* line) {
    return {this, [this, line] { m_heard.emplace_back(line); }};
  }
  template <class E>
  void Note(const char* line) {
    Subscribe<E>(this, [this, line] { m_heard.emplace_back(line); });
  }

  std::vector<std::string> m_heard;
};

TEST_F(Forms, OpenOnceSortInTheirGroupAndFadeOutBehindAMask) {
  ReachTitle();
  EXPECT_EQ(LoginForm().Depth(), 3100);
  // A form that is already open is refused, and so is the null id.
  EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::LoginUIForm));
  EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::Null));
  EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::LoginUIForm, "Default"));
  EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::LoginUIForm, "Hud"));

  LoginForm().FadeTime = 0.2f;
  LoginForm().Close();
  // Partway through the fade the form still exists at about half alpha, yet its button can no
  // longer be tapped.
  Step(4);
  EXPECT_NEAR(LoginForm().Object().Get<CanvasGroup>().Alpha, 0.5f, 0.11f);
  EXPECT_FALSE(Game().CanTap("Enter"));
  Step(10);
  EXPECT_FALSE(Game().HasForm("LoginUIForm"));

  EXPECT_TRUE(UIExtension::OpenUIForm(UIFormId::LoginUIForm));
  EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::LoginUIForm)) << "it is loading";
  ReachTitle();
  // Closing and reopening gives the same depth again, so depths do not creep upwards.
  EXPECT_EQ(LoginForm().Depth(), 3100);
}

TEST_F(Forms, AMenuUndoesExactlyItsOwnSteps) {
  ReachTitle();
  Note<RequestEnableDepthOfFieldEffectEventArgs>("blur");
  Note<RequestDisableDepthOfFieldEffectEventArgs>("sharp");
  Subscribe<RequestSetPlayerInputStatusEventArgs>(this, [this](const RequestSetPlayerInputStatusEventArgs& input) {
    m_heard.emplace_back(input.IsEnabled ? "input on" : "input off");
  });
  MenuOverlay overlay;
  overlay.Begin(UIFormId::OptionUIForm, this);
  EXPECT_TRUE(MyGameEntry::Base->IsGamePaused());
  overlay.End(this);
  EXPECT_TRUE(MyGameEntry::Base->IsNormalGameSpeed());
  // The second End has nothing left to undo and must add no event to the list.
  overlay.End(this);
  overlay.Begin(UIFormId::HeroSoulBallInfoUIForm, this);
  overlay.End(this);
  // The option form pauses and blocks input without a blur, giving the first two entries. The
  // other form adds the blur, and its End sends "sharp" before "input on".
  EXPECT_THAT(m_heard, ElementsAre("input off", "input on", "blur", "input off", "sharp", "input on"));
}

TEST_F(Forms, FitTheSafeAreaAndKeepTheScreensShape) {
  // Has to be set before ReachTitle, since the resolutions are worked out from the window's 4:3
  // shape.
  Options.Engine.WindowSize = {2048, 1536};
  ReachTitle();
  UIAutoFillAdaptationComponent& fill = *MyGameEntry::MyUIFill;
  EXPECT_EQ(fill.NewUIResolution, Vec2(1280, 960));
  // Indexes out of range are clamped: -3 picks the smallest size and 7 the last one, index 2.
  Fire(RequestSetScreenResolutionEventArgs{.ResolutionIndex = -3});
  EXPECT_EQ(Screen::Get().Size(), IVec2(800, 600));
  Fire(RequestSetScreenResolutionEventArgs{.ResolutionIndex = 7});
  EXPECT_EQ(Screen::Get().Size(), IVec2(1280, 960));
  EXPECT_EQ(fill.ScreenResolutionIndex(), 2);

  fill.Test = true;
  fill.TestWidth = 2400;
  fill.TestHeight = 1080;
  fill.OriginSafeArea = {{80, 0}, {2320, 1080}};
  fill.InitUIResolutionData();
  fill.SetResolution({1280, 640});
  // The height of 640 is kept and the width follows the 2400 by 1080 screen: 640 * 2400 / 1080 is
  // 1422.
  EXPECT_EQ(Screen::Get().Size(), IVec2(1422, 640));
  RectTransform& panel = LoginForm().Object().At("MainPanel").Get<RectTransform>();
  fill.ResetPanelSize(panel);
  Step();
  // The safe area shrinks by 640 / 1080: its left edge at 80 lands on 47.4, and its width of 2240
  // becomes 1327.4.
  EXPECT_NEAR(panel.WorldBounds().Min.x, 47.4f, 0.1f);
  EXPECT_NEAR(panel.Width(), 1327.4f, 0.1f);
}

TEST_F(Forms, MessageBoxesTakeTurnsEvenWhileTheGameStandsStill) {
  ReachTitle();
  // With the speed at 0, the gap between boxes must run on unscaled time or the second box would
  // never appear.
  MyGameEntry::Base->SetGameSpeed(0);
  Box().AddMessageBoxDataAndShow({.Mode = 0, .Title = "Notice", .Config = Noting("first")});
  Box().AddMessageBoxDataAndShow({.Mode = 7, .Title = "No key", .Cancle = Noting("cancel"), .Other = Noting("other")});
  Step();
  EXPECT_FALSE(Game().CanTap("Cancel"));
  Game().Tap("Confirm");
  EXPECT_FALSE(Game().CanTap("Confirm") || Game().CanTap("Enter")) << "only the blocker shows in the gap";

  Game().StepSeconds(0.32f);
  EXPECT_EQ(BoxTitle(), "No key");
  // "Other" runs its handler and leaves the box open, so it can be tapped twice; "Cancel" closes
  // it.
  for (const char* button : {"Other", "Other", "Cancel"}) Game().Tap(button);
  EXPECT_THAT(m_heard, ElementsAre("first", "other", "other", "cancel"));
  Game().StepSeconds(0.32f);
  EXPECT_TRUE(Game().CanTap("Enter"));
}

TEST_F(Forms, TheLoadingScreenAddsUpItsProgressAndListensOnlyWhileOpen) {
  ReachTitle();
  Note<CloseLoadSceneUIFormSuccessEventArgs>("closed");
  // The second round shows that progress starts again from 0% and that reopening leaves no doubled
  // listener.
  for (int use = 0; use < 2; ++use) {
    UIExtension::OpenUIForm(UIFormId::LoadSceneUIForm);
    ASSERT_TRUE(StepUntil([this] { return Game().HasForm("LoadSceneUIForm"); }));
    const auto percent = [] { return TextOf(UIFormId::LoadSceneUIForm, "Percent"); };
    EXPECT_EQ(percent(), "0%");
    Fire(LoadSceneUpdateEventArgs{.Progress = 0.456f});
    // The fraction is dropped, not rounded: 45.6 shows as 45.
    EXPECT_EQ(percent(), "45%");
    Fire(UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs{.ProgressPercent = 3});
    EXPECT_EQ(percent(), "56%");
    Fire(LoadSceneUpdateEventArgs{.Progress = 1});
    // The spawn progress already counted does not push the sum past 100.
    EXPECT_EQ(percent(), "100%");
    Step(60);
    Fire(RequestCloseLoadSceneUIFormEventArgs{});
    // The repeated request finds the form closed, so each round adds just one "closed".
    Fire(RequestCloseLoadSceneUIFormEventArgs{});
    EXPECT_FALSE(Game().HasForm("LoadSceneUIForm"));
    Step();
  }
  EXPECT_THAT(m_heard, ElementsAre("closed", "closed"));
}

TEST_F(Forms, TheTitleScreensTextsFitInEveryLanguage) {
  for (const char* locale : {"en_US", "zh_CN", "zh_TW"}) {
    // A new data folder for each language keeps saved settings from carrying over. It is declared
    // first so that it outlives the game, which quits at the end of the round.
    const TempFolder fresh;
    Options.Engine.DataFolder = fresh.Path();
    Options.Framework.Locale = locale;
    ReachTitle();
    // Puts a message box up too, so that its translated texts are measured with the rest.
    Box().AddMessageBoxDataAndShow(
        {.Mode = 3, .Title = "Download Remote Archive Title", .Message = "Download Remote Archive Content"});
    Step();
    for (Text* text : MyGameEntry::MyUIFill->UIRoot().Object().FindAllInChildren<Text>()) {
      if (text->IsActive()) {
        EXPECT_FALSE(text->Overflows()) << text->Value;
      }
    }
    QuitGame();
  }
}

}  // namespace
}  // namespace qv
