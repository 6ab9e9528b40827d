// A desktop player's keys in the menus. Over play, every window that shows a close button closes on Escape, and every
// main button is pressed by Enter, once; a dialog over a window takes the keys before it. At the title, Enter goes in.
#include "game/ui/base/form_keys.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui.h"
#include "game/events/camera_events.h"
#include "game/proving_ground.h"
#include "game/title_fixture.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/popups/message_box_ui_form.h"

namespace qv {
namespace {

bool IsReachable(const SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return false;
  const SceneObject* hit = Ui::Get().ObjectAt(object.Get<RectTransform>().WorldBounds().Center());
  return hit && hit->IsInside(object);
}

// The buttons of the form that a tap would reach: its close buttons, and those that a key presses.
struct Reachable {
  std::vector<Button*> Closes;
  std::vector<std::pair<Button*, Key>> Keyed;
};
Reachable ReachableIn(const SceneObject& form) {
  Reachable found;
  for (Button* button : form.FindAllInChildren<Button>()) {
    if (!IsReachable(button->Object())) continue;
    if (button->Object().Name == "Close") found.Closes.push_back(button);
    if (const KeyButton* keyed = button->Object().Find<KeyButton>()) found.Keyed.emplace_back(button, keyed->PressedBy);
  }
  return found;
}

class FormKeysInPlay : public ProvingGround, public Tracked {
 protected:
  static UserData DataFor(UIFormId form) {
    if (form == UIFormId::HeroSoulBallInfoUIForm)
      return HeroSoulBallInfoUIFormData{.SoulBall = BattleSoulBallType::Guard};
    return {};
  }
  void Open(UIFormId form) {
    UIExtension::OpenUIForm(form, DataFor(form));
    ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }, 200));
    Step(20);
  }
  // Counts the presses of each button.
  void Count(Button& button) {
    button.Clicked.Add(this, [this, &button] { ++m_presses[&button]; });
  }
  int PressesOf(Button* button) const { return m_presses.contains(button) ? m_presses.at(button) : 0; }

 private:
  std::map<Button*, int> m_presses;
};

TEST_F(FormKeysInPlay, EscapeClosesEveryWindowAsItsCloseButtonDoesAndEnterPressesItsMainButtonOnce) {
  int closed = 0, pressed = 0;
  for (const UIFormId form : EnumValues<UIFormId>()) {
    if (!IsWindow(form) || !UIExtension::HasTemplate(form)) continue;
    SCOPED_TRACE(EnumName(form));
    Game().ChangeScene(kSceneId);
    Open(form);
    const Reachable shown = ReachableIn(UIExtension::GetUIForm(form)->Object());
    for (const auto& [button, key] : shown.Keyed) Count(*button);
    std::vector<Button*> mains;
    for (const auto& [button, key] : shown.Keyed) {
      if (key == Key::Return) mains.push_back(button);
    }
    EXPECT_LE(mains.size(), 1u) << "Enter would press one of several";
    if (!mains.empty()) {
      Press(Key::Return);
      Step();
      EXPECT_EQ(PressesOf(mains.front()), 1) << mains.front()->Object().Path();
      ++pressed;
    }
    if (shown.Closes.empty() || !UIExtension::HasUIForm(form)) continue;
    Open(form);
    Press(Key::Escape);
    EXPECT_TRUE(StepUntil([form] { return !UIExtension::HasUIForm(form); }, 60)) << "Escape leaves it open";
    ++closed;
  }
  EXPECT_GE(closed, 15);
  EXPECT_GE(pressed, 3);
}

// A dialog over a window takes the keys: Escape answers its Cancel and leaves the window open, Enter its Confirm; then
// Escape closes the window.
TEST_F(FormKeysInPlay, ADialogOverAWindowTakesTheKeysFirst) {
  Open(UIFormId::SettingUIForm);
  std::vector<std::string> answers;
  MessageBoxUIForm& box = *MessageBoxUIForm::Instance;
  const auto answer = [&](const char* said) {
    return MeesageData::Handler(this, [&answers, said](const UserData&) { answers.emplace_back(said); });
  };
  for (const Key key : {Key::Escape, Key::Return}) {
    box.AddMessageBoxDataAndShow(
        {.Mode = 2, .Title = "Notice", .Config = answer("confirm"), .Cancle = answer("cancel")});
    Step(10);
    Press(key);
    Step(10);
    EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::SettingUIForm));
  }
  EXPECT_THAT(answers, testing::ElementsAre("cancel", "confirm"));
  StepSeconds(1);  // the blocker stays up a moment after a box, in case another follows
  Press(Key::Escape);
  EXPECT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::SettingUIForm); }, 60));
}

// Escape in play opens Settings, as the gear does, and closes it again; in the village as in a level.
TEST_F(FormKeysInPlay, EscapeInPlayOpensSettingsAndClosesIt) {
  constexpr int kVillage = 2;
  for (const int scene : {kSceneId, kVillage}) {
    SCOPED_TRACE(scene);
    Game().ChangeScene(scene);
    StepSeconds(2);
    Press(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::SettingUIForm); }, 60));
    Step(20);
    Press(Key::Escape);
    EXPECT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::SettingUIForm); }, 60));
  }
}

// What only shows over a window, as an arrival's curtain does, leaves its ✕ to Escape; what stands over play and not
// over a window, such as the status panel's gear under the curtain, it does not press.
TEST_F(FormKeysInPlay, EscapeClosesTheWindowOnTopUnderACurtainThatCoversItsClose) {
  for (const UIFormId form :
       {UIFormId::SettingUIForm, UIFormId::MapUIForm, UIFormId::OptionUIForm, UIFormId::HeroBattlePropertyUIForm}) {
    SCOPED_TRACE(EnumName(form));
    Game().ChangeScene(kSceneId);
    Open(UIFormId::MaskUIForm);
    Step(60);  // the curtain is down
    Open(form);
    const SceneObject& close = FindNamed(UIExtension::GetUIForm(form)->Object(), "Close");
    ASSERT_TRUE(StepUntil([&close] { return !IsReachable(close); }, 120)) << "the curtain never covers the ✕";
    Press(Key::Escape);
    EXPECT_TRUE(StepUntil([form] { return !UIExtension::HasUIForm(form); }, 60)) << "Escape leaves it open";
    Press(Key::Escape);
    Step(30);
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::SettingUIForm)) << "the gear was pressed under the curtain";
    Fire(RequestCloseScreenMaskEventArgs{});
    EXPECT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::MaskUIForm); }, 200));
  }
}

// A box with one answer, such as the one that tells a second copy of the game that the first is running, gives it to
// Escape as well as to Enter; a box with two keeps Escape for its Cancel.
TEST_F(FormKeysInPlay, EscapeAnswersABoxThatOffersOneAnswer) {
  std::vector<std::string> answers;
  const auto answer = [&](const char* said) {
    return MeesageData::Handler(this, [&answers, said](const UserData&) { answers.emplace_back(said); });
  };
  for (const int mode : {1, 2}) {
    MessageBoxUIForm::Instance->AddMessageBoxDataAndShow(
        {.Mode = mode, .Title = "DataFolderInUseTitle", .Config = answer("confirm"), .Cancle = answer("cancel")});
    Step(10);
    Press(Key::Escape);
    Step(10);
    EXPECT_EQ(MessageBoxUIForm::Instance->CurrentMessageData(), nullptr);
    StepSeconds(1);
  }
  EXPECT_THAT(answers, testing::ElementsAre("confirm", "cancel"));
}

class FormKeysAtTheTitle : public TitleScreenTest {};

TEST_F(FormKeysAtTheTitle, EnterGoesIntoTheGame) {
  ReachTitle();
  Game().Press(Key::Return);
  EXPECT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::LoginUIForm); }, 300));
}

}  // namespace
}  // namespace qv
