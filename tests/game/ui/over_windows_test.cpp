// Nothing of play is drawn over a window: a tip waits or goes, a pickup's popup lies under it, and out of sight under a
// menu over play, and a number in the world goes on its way under a menu rather than leap out of its way.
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

  // A pickup's popup, a tip and a number are up when the window opens, and another tip comes while it is open. For as
  // long as it is open, none of them is drawn over it, and the number stays on its way; the tip that came while it was
  // open is shown beside it, or else once it closes.
  testing::AssertionResult KeepsClearOf(UIFormId form, const Popup& popup) {
    Game().ChangeScene(kSceneId);
    EnemyBaseEntity& bull = SpawnEnemy("BullKing", Hero().Position().x + 3);
    popup.Drop(Hero().Position());
    if (!StepUntil([&] { return UIExtension::HasUIForm(popup.Form); }, 100))
      return testing::AssertionFailure() << "The " << popup.Name << "'s popup does not open.";
    ShowTip("A tip before the window");
    Step(10);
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
    const std::string during = fmt::format("A tip while {} is open", EnumName(form));
    ShowTip(during);
    const bool covers = UIExtension::IsPlayCovered();
    bool seen = false;  // where there is room beside the window
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      seen = seen || IsSeen(during);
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
    UIExtension::GetUIForm(form)->Close(true);
    if (!seen && !StepUntil([&] { return IsSeen(during); }, 150))
      return testing::AssertionFailure() << "The tip that came while it was open is never shown.";
    return testing::AssertionSuccess();
  }
};

TEST_F(OverWindows, NothingOfPlayIsDrawnOverAnyWindowAtAnySize) {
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
      for (const Popup& popup : kPopups) {
        SCOPED_TRACE(popup.Name);
        EXPECT_TRUE(KeepsClearOf(form, popup));
      }
    }
    EXPECT_GE(windows, 20);
  }
}

}  // namespace
}  // namespace qv
