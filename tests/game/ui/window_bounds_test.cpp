// Every window over play, on every shape of screen and in every language, with the companion hired and the developer's
// tools on: it lies whole on
// the screen, each piece of the status display and each control is wholly clear of it or wholly out of view, it shows
// no text's key, and Escape closes it, after a box opened over it.
#include <regex>

#include "drive/hero_control.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "framework/localization/localization_component.h"
#include "game/events/hero_events.h"
#include "game/events/partner_events.h"
#include "game/ui/base/menu_overlay.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/menus/option_ui_form.h"
#include "game/ui/popups/message_box_ui_form.h"

namespace qv {
namespace {

constexpr float kPixel = 0.5f;

std::string Where(const SceneObject& object, const Rect& area) {
  return fmt::format("{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", object.Path(), area.Min.x, area.Min.y, area.Max.x,
                     area.Max.y);
}

// The part's bounds less what a mask above it cuts away, such as the rows of a list scrolled out of its view.
std::optional<Rect> Unmasked(const RectTransform& part) {
  Rect area = part.WorldBounds();
  const std::optional<Rect> clip = CanvasStateOf(part.Object()).Clip;
  if (!clip) return area;
  if (!clip->Overlaps(area)) return std::nullopt;
  return Rect{{std::max(area.Min.x, clip->Min.x), std::max(area.Min.y, clip->Min.y)},
              {std::min(area.Max.x, clip->Max.x), std::min(area.Max.y, clip->Max.y)}};
}

// All that it draws or offers to a finger, as it is drawn; nothing when none of it shows.
std::optional<Rect> ShownArea(const SceneObject& piece) {
  std::optional<Rect> area;
  for (const RectTransform* part : piece.FindAllInChildren<RectTransform>()) {
    const SceneObject& object = part->Object();
    if (!object.IsActiveInHierarchy() || !(object.Find<Graphic>() || object.Find<Button>())) continue;
    if (CanvasStateOf(object).Tint.a <= 0) continue;
    if (const std::optional<Rect> shown = Unmasked(*part)) Extend(area, *shown);
  }
  return area;
}

// What shows over play and hides or shows as one: each piece of the status display and of its rows, and each control.
std::vector<const SceneObject*> HudPieces() {
  std::vector<const SceneObject*> pieces;
  if (const auto* status = UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm)) {
    for (const SceneObject* piece : FindNamed(status->Object(), "Status").Children()) {
      if (!piece->Find<LayoutGroup>())
        pieces.push_back(piece);
      else
        for (const SceneObject* inRow : piece->Children()) pieces.push_back(inRow);
    }
  }
  if (const auto* controls = UIExtension::GetUIForm(UIFormId::PlayerInputMainUIForm)) {
    for (const char* name : {"Stick", "Function", "Skill", "Defend", "Roll", "Leg", "Punch", "Jump"}) {
      pieces.push_back(&FindNamed(controls->Object(), name));
    }
  }
  return pieces;
}

// A text's key shown as it is: one of the table's, or a name of words joined by '_', such as "Skill_Null".
bool IsAKey(const std::string& shown) {
  static const std::regex kKeyLike("[A-Za-z]+(_[A-Za-z0-9]+)+");
  if (std::regex_match(shown, kKeyLike)) return true;
  return MyGameEntry::Localization->HasRawString(shown) && Localize(shown) != shown;
}

class EveryWindow : public EveryLanguageTest, public Tracked {
 protected:
  static bool IsTableEditor(UIFormId form) {
    using enum UIFormId;
    return form == BattleConfigUIForm || form == EnemyBattleConfigUIForm || form == EnemyPropertyConfigUIForm ||
           form == HeroWeaponAttackConfigUIForm || form == SpriteAnimationConfigUIForm;
  }
  static UserData DataFor(UIFormId form) {
    if (form == UIFormId::HeroSoulBallInfoUIForm)
      return HeroSoulBallInfoUIFormData{.SoulBall = BattleSoulBallType::Guard};
    // As the status panel's button opens it.
    if (form == UIFormId::OptionUIForm) return OptionUIFormData{&ShownHero()};
    return {};
  }

  // The frame of a window or a box, its plate and its ✕, and every other ✕ of the form, lie on the screen.
  static bool IsFrame(const SceneObject& object) { return object.Name == "Window" || object.Name == "Box"; }
  static void ExpectWhole(const SceneObject& form) {
    const Rect screen = Rect{{0, 0}, Vec2(Screen::Get().Size())}.Grown(Vec2(kPixel));
    for (const RectTransform* frame : form.FindAllInChildren<RectTransform>()) {
      const SceneObject& object = frame->Object();
      if (!object.IsActiveInHierarchy() || !object.Find<Graphic>()) continue;
      const bool isFrame = IsFrame(object) || (object.Parent() && IsFrame(*object.Parent()));
      if (!isFrame && object.Name != "Close") continue;
      const Rect area = frame->WorldBounds();
      EXPECT_TRUE(screen.Contains(area.Min) && screen.Contains(area.Max))
          << Where(object, area) << " leaves the screen";
    }
  }

  static void ExpectNoPieceHalfCovered(const SceneObject& form) {
    const SceneObject* window = form.FindDescendant("Window");
    if (!window) return;
    const std::optional<Rect> covering = ShownArea(*window);
    ASSERT_TRUE(covering);
    const Rect screen{{0, 0}, Vec2(Screen::Get().Size())};
    for (const SceneObject* piece : HudPieces()) {
      const std::optional<Rect> shown = ShownArea(*piece);
      if (!shown || !shown->Overlaps(screen.Grown(Vec2(-kPixel)))) continue;
      EXPECT_FALSE(shown->Grown(Vec2(-kPixel)).Overlaps(*covering))
          << Where(*piece, *shown) << " is left in view under the window";
    }
  }

  static void ExpectNoKeyShown(const SceneObject& form) {
    for (const Text* text : form.FindAllInChildren<Text>()) {
      if (text->IsActive() && !text->Value.empty()) {
        EXPECT_FALSE(IsAKey(text->Value)) << text->Object().Path() << " shows " << text->Value;
      }
    }
  }

  void PressEscape() {
    Game().Press(Key::Escape);
    Step(2);
  }
};

TEST_F(EveryWindow, LiesWholeClearOfWhatItLeavesInViewAndClosesOnEscape) {
  int walked = 0, underStatus = 0;
  // The developer's icons show on the status display too, and its crosshair over every form.
  Options.Framework.Development = true;
  InEveryLanguage({{600, 1400}, {777, 555}, {1280, 720}, {2400, 1080}}, [&] {
    Step(30);
    Fire(RequestAddPartnerEventArgs{.Partner = PartnerType::SnowMan});
    // What a boss's fall gives before its card is taken: the skill is his, and none is in his hands yet.
    Fire(RequestAddHeroSkillEventArgs{.Skill = HeroSkillType::Dash});
    Step(30);
    for (const UIFormId form : EnumValues<UIFormId>()) {
      if (!IsWindow(form) || !UIExtension::HasTemplate(form)) continue;
      SCOPED_TRACE(EnumName(form));
      UIExtension::OpenUIForm(form, DataFor(form));
      ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }, 200));
      Step(40);
      const SceneObject& shown = UIExtension::GetUIForm(form)->Object();
      ExpectWhole(shown);
      // The notice opens over the title, where nothing of play shows; the table editors show the tables' own names.
      if (form != UIFormId::NoticeUIForm) ExpectNoPieceHalfCovered(shown);
      if (!IsTableEditor(form)) ExpectNoKeyShown(shown);
      underStatus += MenuOverlay::KeepsStatusInView(form);
      // A box over it takes Escape first; then the window answers it.
      MessageBoxUIForm::Instance->AddMessageBoxDataAndShow({.Mode = 2, .Title = "Notice"});
      Step(10);
      ExpectWhole(MessageBoxUIForm::Instance->Object());
      PressEscape();
      EXPECT_EQ(MessageBoxUIForm::Instance->CurrentMessageData(), nullptr) << "the box stays";
      EXPECT_TRUE(UIExtension::HasUIForm(form)) << "Escape went through the box";
      Game().StepSeconds(1);  // the blocker stays up a moment after a box, in case another follows
      PressEscape();
      EXPECT_TRUE(StepUntil([form] { return !UIExtension::HasUIForm(form); }, 60)) << "Escape leaves it open";
      Step(20);
      ++walked;
    }
  });
  EXPECT_GE(walked, 3 * 4 * 20);
  EXPECT_GE(underStatus, 3 * 4 * 8);
}

}  // namespace
}  // namespace qv
