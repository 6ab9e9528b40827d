// Nothing of play is drawn over a window: a tip waits for room and is then seen whole in its turn, a pickup's popup
// lies under it, and out of sight under a menu over play, and a number or a warning mark in the world goes on its way
// under it rather than leap out of its way.
#include "engine/ui/canvas.h"
#include "engine/ui/fixed_label.h"
#include "game/enemies/enemy_fixture.h"
#include "game/items/effects/readout_items.h"
#include "game/items/pickups/equipment_items.h"
#include "game/ui/base/form_text.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/overlays/tip_ui_form.h"

namespace qv {
namespace {

bool Meet(const Rect& a, const Rect& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

std::string Corners(const Rect& r) { return fmt::format("({}, {})-({}, {})", r.Min.x, r.Min.y, r.Max.x, r.Max.y); }

class OverWindows : public EnemyTest {
 protected:
  // The rectangles that the form's labels mark on the screen: its windows.
  static std::vector<Rect> WindowsOf(UIFormId form) {
    std::vector<Rect> windows;
    for (const FixedLabel* label : UIExtension::GetUIForm(form)->Object().FindAllInChildren<FixedLabel>()) {
      if (!label->Object().IsActiveInHierarchy() || !label->IsOnScreen()) continue;
      if (const std::optional<Rect> bounds = label->Bounds()) windows.push_back(*bounds);
    }
    return windows;
  }
  // Each tip that can be seen, by its text, where it is drawn.
  static std::vector<std::pair<std::string, Rect>> TipsSeen() {
    std::vector<std::pair<std::string, Rect>> seen;
    for (TipUIForm* tip : World::Get().Root().FindAllInChildren<TipUIForm>()) {
      if (!tip->Object().IsActiveInHierarchy()) continue;
      const SceneObject& body = FindNamed(tip->Object(), "Tip");
      if (body.Get<CanvasGroup>().Alpha <= 0) continue;
      seen.emplace_back(FindNamed(tip->Object(), "Label").Get<Text>().Value, body.Get<RectTransform>().WorldBounds());
    }
    return seen;
  }
  static bool IsSeen(const std::string& text) {
    return std::ranges::any_of(TipsSeen(), [&](const auto& tip) { return tip.first == text; });
  }

  // The frames in which each tip was seen, by the order it came in: where one was seen, without a break, from when it
  // was shown until it began to fade, it was read whole.
  struct TipLog {
    std::vector<std::string> Fired;
    std::vector<std::vector<int>> Seen;
    std::vector<double> Times;  // of each frame
    int Frame = 0;
    void Fire(std::string text) {
      ShowTip(text);
      Fired.push_back(std::move(text));
      Seen.emplace_back();
    }
    void Look() {
      ++Frame;
      Times.push_back(Clock::PreciseRealTime());
      for (const auto& [text, at] : TipsSeen()) {
        const auto fired = std::ranges::find(Fired, text);
        if (fired != Fired.end()) Seen[fired - Fired.begin()].push_back(Frame);
      }
    }
    // The frames at which its runs began that were whole.
    std::vector<int> WholeRuns(std::size_t tip) const {
      // It is held for one and a half seconds, less the frame in which it was shown.
      constexpr double kWhole = 1.45;
      std::vector<int> starts;
      const std::vector<int>& frames = Seen[tip];
      for (std::size_t begin = 0, end = 0; begin < frames.size(); begin = end) {
        for (end = begin + 1; end < frames.size() && frames[end] == frames[end - 1] + 1;) ++end;
        if (Times[frames[end - 1] - 1] - Times[frames[begin] - 1] >= kWhole) starts.push_back(frames[begin]);
      }
      return starts;
    }
    std::string Report() const {
      std::string report;
      for (std::size_t tip = 0; tip < Fired.size(); ++tip) {
        report +=
            fmt::format("\"{}\" seen in {} frames, {} whole; ", Fired[tip], Seen[tip].size(), WholeRuns(tip).size());
      }
      return report;
    }
    bool AllSeenWhole() const {
      for (std::size_t tip = 0; tip < Fired.size(); ++tip) {
        if (WholeRuns(tip).empty()) return false;
      }
      return true;
    }
    // Each is seen whole once, and the whole ones begin in the order they came.
    testing::AssertionResult EachSeenWholeOnceInOrder() const {
      int last = 0;
      for (std::size_t tip = 0; tip < Fired.size(); ++tip) {
        const std::vector<int> whole = WholeRuns(tip);
        if (whole.size() != 1)
          return testing::AssertionFailure() << "\"" << Fired[tip] << "\" is seen whole " << whole.size() << " times.";
        if (whole[0] < last)
          return testing::AssertionFailure() << "\"" << Fired[tip] << "\" is seen before one that came before it.";
        last = whole[0];
      }
      return testing::AssertionSuccess();
    }
  };

  // The pickup whose popup is open, on the hero.
  struct Popup {
    const char* Name;
    UIFormId Form;
    void (*Drop)(Vec2 at);
  };
  static constexpr Popup kPopups[] = {
      {"weapon", UIFormId::HeroWeaponInfoUIForm,
       [](Vec2 at) {
         MyGameEntry::MyItemObjectPool->CreateWeaponsItem({at})->SetData(HeroWeaponsType::Hammer, 0, false);
       }},
      {"skill", UIFormId::HeroSkillInfoUIForm,
       [](Vec2 at) { MyGameEntry::MyItemObjectPool->CreateSkillsItem({at})->SetData(HeroSkillType::Dash, 0, false); }},
  };

  static UserData DataFor(UIFormId form) {
    if (form == UIFormId::HeroSoulBallInfoUIForm)
      return HeroSoulBallInfoUIFormData{.SoulBall = BattleSoulBallType::Guard};
    return {};
  }

  // A pickup's popup, a tip, a number and an enemy's warning mark are up when the window opens, and another tip comes
  // while it is open, or a crowd of them. For as long as it is open, none of them is drawn over it, and the number and
  // the mark stay on their way; each tip is seen whole, once, in the order they came: beside the window, or once it
  // closes.
  testing::AssertionResult KeepsClearOf(UIFormId form, const Popup& popup, int crowd) {
    Game().ChangeScene(kSceneId);
    EnemyBaseEntity& bull = SpawnEnemy("BullKing", Hero().Position().x + 3);
    popup.Drop(Hero().Position());
    if (!StepUntil([&] { return UIExtension::HasUIForm(popup.Form); }, 100))
      return testing::AssertionFailure() << "The " << popup.Name << "'s popup does not open.";
    TipLog tips;
    tips.Fire("A tip before the window");
    for (int frame = 0; frame < 10; ++frame) {
      Step();
      tips.Look();
    }
    // The hero's own, which he shows as an enemy does when a fight begins: it is drawn where it follows him.
    const auto markOf = [&]() -> FixedLabel* {
      Hero().ShowWarnBattleTip(true);
      if (!Hero().WarnBattleTip.IsSameUse()) return nullptr;
      FixedLabel* mark = Hero().WarnBattleTip->Object().FindInChildren<FixedLabel>();
      return mark && mark->Object().IsActiveInHierarchy() ? mark : nullptr;
    };
    if (!markOf()) return testing::AssertionFailure() << "No warning mark is shown.";
    Step();
    tips.Look();
    // It bobs a little on its own, but a leap clear of the window would take it a good way up.
    const float markStood = markOf()->Object().LocalPosition().y;
    constexpr float kBob = 1;
    int markSeen = 0;
    const std::vector<GeneralDamageItem*> before = ItemsOut<GeneralDamageItem>();
    Hurt(bull, {.DamageValue = 123});
    std::vector<GeneralDamageItem*> numbers = ItemsOut<GeneralDamageItem>();
    std::erase_if(numbers, [&](GeneralDamageItem* number) { return std::ranges::count(before, number) > 0; });
    if (numbers.size() != 1) return testing::AssertionFailure() << "The blow shows no number.";
    const GeneralDamageItem& number = *numbers[0];
    const Vec2 numberAt = number.Object().Position();

    UIExtension::OpenUIForm(form, DataFor(form));
    if (!StepUntil([form] { return UIExtension::HasUIForm(form); }, 200))
      return testing::AssertionFailure() << "It does not open.";
    tips.Fire(fmt::format("A tip while {} is open", EnumName(form)));
    const bool covers = UIExtension::IsPlayCovered();
    for (int frame = 0; frame < 120; ++frame) {
      if (frame < 2 * crowd && frame % 2 == 0) tips.Fire(fmt::format("Tip {} of the crowd", frame / 2 + 1));
      markOf();
      Step();
      tips.Look();
      const FixedLabel* mark = markOf();
      markSeen += mark != nullptr;
      if (mark && mark->Object().LocalPosition().y > markStood + kBob)
        return testing::AssertionFailure() << "In frame " << frame << ", the warning mark leaps from " << markStood
                                           << " to " << mark->Object().LocalPosition().y;
      for (const Rect& window : WindowsOf(form)) {
        for (const auto& [text, at] : TipsSeen()) {
          if (Meet(at, window))
            return testing::AssertionFailure() << "In frame " << frame << ", the tip \"" << text << "\" at "
                                               << Corners(at) << " is drawn over the window at " << Corners(window);
        }
        FramixForm* shown = UIExtension::GetUIForm(popup.Form);
        if (!shown || !shown->Object().IsActiveInHierarchy()) continue;
        if (covers && FindNamed(shown->Object(), "View").IsActiveInHierarchy())
          return testing::AssertionFailure() << "In frame " << frame << ", the popup is seen beside a menu over play.";
        if (shown->Depth() < UIExtension::GetUIForm(form)->Depth()) continue;
        for (const Rect& over : WindowsOf(popup.Form)) {
          if (Meet(over, window))
            return testing::AssertionFailure() << "In frame " << frame << ", the popup at " << Corners(over)
                                               << " is drawn over the window at " << Corners(window);
        }
      }
      if (covers && frame < 30 && (!number.IsSpawned() || number.Object().Position() != numberAt))
        return testing::AssertionFailure() << "In frame " << frame << ", the number has left its way under the menu.";
    }
    if (markSeen == 0) return testing::AssertionFailure() << "The warning mark is not shown while it is open.";
    UIExtension::GetUIForm(form)->Close(true);
    if (!StepUntil(
            [&] {
              tips.Look();
              return tips.AllSeenWhole();
            },
            60 * (5 + crowd)))
      return testing::AssertionFailure() << "Not every tip is seen whole once it closes: " << tips.Report();
    return tips.EachSeenWholeOnceInOrder();
  }

  // Each window that play can open, at each shape of screen, and `each` of it.
  void ForEveryWindowAtEverySize(const std::function<void(UIFormId)>& each) {
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{720, 1280}, IVec2{2400, 1080}}) {
      SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
      QuitGame();
      Options.Engine.WindowSize = size;
      Game().ChangeScene(kSceneId);
      int windows = 0;
      for (const UIFormId form : EnumValues<UIFormId>()) {
        if (!IsWindow(form) || !UIExtension::HasTemplate(form)) continue;
        SCOPED_TRACE(EnumName(form));
        ++windows;
        each(form);
      }
      EXPECT_GE(windows, 20);
    }
  }
};

TEST_F(OverWindows, NothingOfPlayIsDrawnOverAnyWindowAtAnySize) {
  ForEveryWindowAtEverySize([&](UIFormId form) {
    for (const Popup& popup : kPopups) {
      SCOPED_TRACE(popup.Name);
      EXPECT_TRUE(KeepsClearOf(form, popup, 0));
    }
  });
}

// As when the service's messages and the game's own tips come while the settings are open.
TEST_F(OverWindows, ACrowdOfTipsUnderAnyWindowIsSeenWholeInTurnOnceItClosesAtAnySize) {
  ForEveryWindowAtEverySize([&](UIFormId form) { EXPECT_TRUE(KeepsClearOf(form, kPopups[0], 8)); });
}

}  // namespace
}  // namespace qv
