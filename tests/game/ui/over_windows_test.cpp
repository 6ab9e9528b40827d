// Nothing of play is drawn over a window: a tip waits for room and is then seen whole in its turn, a pickup's popup
// lies under it, and out of sight under a menu over play, and a number or a warning mark in the world goes on its way
// under it rather than leap out of its way.
#include <random>
#include <set>

#include "engine/ui/canvas.h"
#include "engine/ui/fixed_label.h"
#include "game/enemies/enemy_fixture.h"
#include "game/items/effects/readout_items.h"
#include "game/items/pickups/equipment_items.h"
#include "game/services/message/message_component.h"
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
    // The first and the last frame of each run in which it was seen without a break.
    std::vector<std::pair<int, int>> Runs(std::size_t tip) const {
      std::vector<std::pair<int, int>> runs;
      for (const int frame : Seen[tip]) {
        if (runs.empty() || frame != runs.back().second + 1) runs.emplace_back(frame, frame);
        runs.back().second = frame;
      }
      return runs;
    }
    bool IsWhole(std::pair<int, int> run) const { return Times[run.second - 1] - Times[run.first - 1] >= 1.45; }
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

  // What a tip must keep clear of while the form is open: its windows, and the layout editor's toolbar, which is a
  // window whatever marks it.
  static std::vector<Rect> KeptClearOf(UIFormId form) {
    std::vector<Rect> windows = WindowsOf(form);
    if (form == UIFormId::SetInputPanelUIForm)
      windows.push_back(
          FindNamed(UIExtension::GetUIForm(form)->Object(), "Toolbar").Get<RectTransform>().WorldBounds());
    return windows;
  }

  // The game's tips, the service's messages, windows, pickups' popups and language switches, each at random moments
  // that the seed chooses, for that many frames; then the tips still to come are waited for. In no frame is a tip drawn
  // over another, over a window or over a popup, nor are two of the service's tips up together; every tip that the
  // game still holds is seen whole once, and only a window or a popup cuts it short, so that it never flickers.
  testing::AssertionResult TipsStayWholeAndAlone(unsigned seed, int frames) {
    constexpr int kSettleFrames = 12;
    std::mt19937 random(seed);
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto within = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::vector<UIFormId> windows;
    for (const UIFormId form : EnumValues<UIFormId>()) {
      if (IsWindow(form) && UIExtension::HasTemplate(form)) windows.push_back(form);
    }
    Game().ChangeScene(kSceneId);
    TipLog tips;
    std::set<std::string> service;  // the texts of the service's messages
    std::set<std::string> lost;     // those that a restart took with the game before they were seen whole
    std::vector<int> openings;      // the frames from which a window or a popup was open, or the game restarted
    std::set<UIFormId> wasOpen;
    std::set<int> opened;  // the frames in which one was open
    std::optional<UIFormId> window;
    int windowUntil = 0;
    int popupUntil = 0;
    int count = 0;
    const auto closeAll = [&] {
      if (window && UIExtension::HasUIForm(*window)) UIExtension::GetUIForm(*window)->Close(true);
      window.reset();
      for (const Popup& popup : kPopups) {
        if (UIExtension::HasUIForm(popup.Form)) UIExtension::GetUIForm(popup.Form)->Close(true);
      }
      popupUntil = 0;
    };
    for (int frame = 0; frame < frames; ++frame) {
      if (chance(0.03)) tips.Fire(fmt::format("Tip {}", ++count));
      if (chance(0.01)) {
        // As a later reply of the service brings it, in the device's language.
        const std::string text = fmt::format("Message {}", ++count);
        MessageData data;
        data.MessageSet[MyGameEntry::Localization->SystemLanguage] = {{.Message = text}};
        MyGameEntry::MyMessage->MyMessageData = std::move(data);
        MyGameEntry::MyMessage->ExcuteMessage();
        tips.Fired.push_back(text);
        tips.Seen.emplace_back();
        service.insert(text);
      }
      if (!window && chance(0.006)) {
        window = windows[within(0, static_cast<int>(windows.size()) - 1)];
        windowUntil = frame + within(10, 200);
        UIExtension::OpenUIForm(*window, DataFor(*window));
      } else if (window && frame >= windowUntil) {
        if (UIExtension::HasUIForm(*window)) UIExtension::GetUIForm(*window)->Close(true);
        window.reset();
      }
      if (popupUntil == 0 && !window && chance(0.006)) {
        kPopups[within(0, 1)].Drop(Hero().Position());
        popupUntil = frame + within(10, 150);
      } else if (popupUntil != 0 && frame >= popupUntil) {
        for (const Popup& popup : kPopups) {
          if (UIExtension::HasUIForm(popup.Form)) UIExtension::GetUIForm(popup.Form)->Close(true);
        }
        popupUntil = 0;
      }
      if (!window && popupUntil == 0 && chance(0.0015)) {
        // The game restarts in the other language, and what it had yet to show goes with it.
        const bool english = MyGameEntry::Localization->CurrentLanguage == Language::English;
        Game().Tap("Setting");
        if (!StepUntil([&] { return Game().CanTap("English"); }, 200))
          return testing::AssertionFailure() << "The settings do not open.";
        Game().Tap(english ? "ChineseTraditional" : "English");
        if (!StepUntil([&] { return Game().CanTap("Confirm"); }, 200))
          return testing::AssertionFailure() << "The switch is not offered.";
        Game().Tap("Confirm");
        for (std::size_t tip = 0; tip < tips.Fired.size(); ++tip) {
          if (tips.WholeRuns(tip).empty()) lost.insert(tips.Fired[tip]);
        }
        openings.push_back(tips.Frame + 1);
        Game().ReachMenu();
        Game().ChangeScene(kSceneId);
        continue;
      }
      Step();
      tips.Look();
      const std::vector<std::pair<std::string, Rect>> seen = TipsSeen();
      std::vector<Rect> clearOf;
      std::set<UIFormId> nowOpen;
      for (const UIFormId form : windows) {
        if (!UIExtension::HasUIForm(form)) continue;
        nowOpen.insert(form);
        std::ranges::copy(KeptClearOf(form), std::back_inserter(clearOf));
      }
      for (const Popup& popup : kPopups) {
        if (!UIExtension::HasUIForm(popup.Form)) continue;
        nowOpen.insert(popup.Form);
        std::ranges::copy(WindowsOf(popup.Form), std::back_inserter(clearOf));
      }
      if (std::ranges::any_of(nowOpen, [&](UIFormId form) { return !wasOpen.contains(form); }))
        openings.push_back(tips.Frame);
      if (!nowOpen.empty()) opened.insert(tips.Frame);
      wasOpen = std::move(nowOpen);
      int serviceUp = 0;
      for (std::size_t one = 0; one < seen.size(); ++one) {
        const auto& [text, at] = seen[one];
        serviceUp += service.contains(text);
        if (lost.contains(text))
          return testing::AssertionFailure() << "In frame " << frame << ", \"" << text << "\" is seen after a restart.";
        for (std::size_t other = one + 1; other < seen.size(); ++other) {
          if (Meet(at, seen[other].second))
            return testing::AssertionFailure() << "In frame " << frame << ", \"" << text << "\" at " << Corners(at)
                                               << " is drawn over \"" << seen[other].first << "\".";
        }
        for (const Rect& covered : clearOf) {
          if (Meet(at, covered))
            return testing::AssertionFailure() << "In frame " << frame << ", \"" << text << "\" at " << Corners(at)
                                               << " is drawn over a window or a popup at " << Corners(covered);
        }
      }
      if (serviceUp > 1)
        return testing::AssertionFailure()
               << "In frame " << frame << ", " << serviceUp << " of the service's tips are up.";
    }
    closeAll();
    const auto allSeen = [&] {
      for (std::size_t tip = 0; tip < tips.Fired.size(); ++tip) {
        if (!lost.contains(tips.Fired[tip]) && tips.WholeRuns(tip).empty()) return false;
      }
      return true;
    };
    StepUntil(
        [&] {
          tips.Look();
          return allSeen();
        },
        10000);
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      tips.Look();
    }
    for (std::size_t tip = 0; tip < tips.Fired.size(); ++tip) {
      const std::string& text = tips.Fired[tip];
      if (lost.contains(text)) continue;
      const std::size_t whole = tips.WholeRuns(tip).size();
      if (whole != 1) return testing::AssertionFailure() << "\"" << text << "\" is seen whole " << whole << " times.";
      for (const auto& [first, last] : tips.Runs(tip)) {
        if (tips.IsWhole({first, last})) continue;
        // It went aside for one that came, or for one that was there and came into its way once it had been up for a
        // while; one that comes back only to go again at once flickers.
        const bool came = std::ranges::any_of(openings, [&](int at) { return at > first && at <= last + 1; });
        const bool there = opened.contains(last + 1) && last + 1 - first >= kSettleFrames;
        if (!came && !there)
          return testing::AssertionFailure() << "\"" << text << "\" is seen in frames " << first << " to " << last
                                             << ", and no window or popup that opened then cuts it short.";
      }
    }
    return testing::AssertionSuccess();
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

// Tips of the game and of the service come while windows, the layout editor among them, and pickups' popups open and
// close and the language is switched, at moments that each seed chooses afresh.
TEST_F(OverWindows, EachTipIsSeenWholeOnceAndAloneWhateverOpensAroundIt) {
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    EXPECT_TRUE(TipsStayWholeAndAlone(seed, 3000));
  }
}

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
