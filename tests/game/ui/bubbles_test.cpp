// What floats over someone or something in the world, at each edge of the view, at every shape of screen and in every
// language: each lies whole on the screen, even where a label that stands over the speaker leaves it no room above.
// And the dialogs' texts, which wrap as their boxes have them: no paragraph ends in a line of a word or two alone.
#include "engine/render/camera.h"
#include "engine/ui/fixed_label.h"
#include "engine/ui/text/text.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/puppet.h"
#include "game/services/camera/camera_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/overlays/hero_dead_ui_form.h"
#include "game/ui/overlays/talk_message_ui_form.h"
#include "game/ui/popups/message_box_ui_form.h"
#include "game/world/interaction/inter_active_tip.h"
#include "menu_fixture.h"

namespace qv {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kHair = 0.5f;  // pixels
  return inner.Min.x >= outer.Min.x - kHair && inner.Min.y >= outer.Min.y - kHair &&
         inner.Max.x <= outer.Max.x + kHair && inner.Max.y <= outer.Max.y + kHair;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

std::string Corners(const Rect& r) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.Min.x, r.Min.y, r.Max.x, r.Max.y);
}

class Bubbles : public EveryLanguageTest {
 protected:
  static const Camera& View() { return MyGameEntry::MyCamera->MainCamera(); }
  static Rect Screen() { return {{0, 0}, Vec2(View().PixelSize())}; }
  static Rect OnScreen(const Rect& world) { return BoundsAfter(View().WorldToPixels(View().PixelSize()), world); }

  // Inside the view at the middle of one of its edges, in the world: a body's height under the top, so that a head
  // there shows whole, and a little way in from the others.
  static Vec2 AtEdge(Vec2 side) {
    const Vec2 inside{0.4f, side.y > 0 ? 2.5f : 1.5f};
    const Vec2 low = View().ScreenToWorld({0, 0});
    const Vec2 high = View().ScreenToWorld(Vec2(View().PixelSize()));
    const Vec2 middle = (low + high) * 0.5f;
    return middle + side * ((high - low) * 0.5f - inside);
  }

  // A number that stands just over the speaker's head, as the dead tower's floors have.
  static SceneObject& StandingNumber(Vec2 at) {
    SceneObject& number = SceneObject::Create("Number");
    number.SetPosition(at + Vec2(0, 1.6f));
    auto& text = number.Add<TextMesh>();
    text.Value = "5";
    text.FontSize = 72;
    number.Add<FixedLabel>();
    return number;
  }
};

TEST_F(Bubbles, EveryKindLiesWholeOnTheScreenAtEachEdgeOfTheView) {
  const struct {
    const char* Name;
    Vec2 Side;
  } edges[] = {{"top", {0, 1}}, {"bottom", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
  InEveryLanguage({{600, 1400}, {1000, 1000}, {1280, 720}, {2400, 1080}}, [&] {
    for (const auto& edge : edges) {
      SCOPED_TRACE(edge.Name);
      const Vec2 at = AtEdge(edge.Side);
      SceneObject& speaker = SceneObject::Create("Speaker");
      speaker.SetPosition(at);
      SceneObject& number = StandingNumber(at);
      Puppet& marked = Puppet::Show(at);
      marked.ShowWarnAttackTip(true);
      marked.ShowWarnBattleTip(true);
      // A prompt hangs over what stands within the hero's reach, beside him: by the sides of a narrow view.
      if (edge.Side.x != 0) ShowEffect<InterActiveTipItem>({at}, std::string_view("PracticeSwitchTip"));
      UIExtension::OpenUIForm(UIFormId::TalkMessageUIForm,
                              TalkMessageUIFormData{.Target = &speaker,
                                                    .MessageContents = Localize("BossDespotTalkMessage_0"),
                                                    .DelayTime = 0.1f,
                                                    .WaitsForKey = true});
      ASSERT_TRUE(StepUntil(
          [] {
            const auto* form = UIExtension::GetUIForm(UIFormId::TalkMessageUIForm);
            return form && FindNamed(form->Object(), "Next").IsActiveSelf();
          },
          600));
      Step(5);

      const SceneObject& form = UIExtension::GetUIForm(UIFormId::TalkMessageUIForm)->Object();
      const Rect bubble = FindNamed(form, "Bubble").Get<RectTransform>().WorldBounds();
      EXPECT_TRUE(Inside(bubble, Screen())) << "the spoken line at " << Corners(bubble);
      const Rect next = FindNamed(form, "Next").Get<RectTransform>().WorldBounds();
      Text& line = FindNamed(form, "Label").Get<Text>();
      EXPECT_FALSE(Meet(next, line.Frame().WorldBounds())) << "the key cap lies on " << line.Value;
      EXPECT_FALSE(line.Overflows()) << line.Value;
      const Rect tail = FindNamed(form, "Tail").Get<RectTransform>().WorldBounds();
      if (edge.Side.x == 0) {
        const float speakerX = View().WorldToScreen(at).x;
        EXPECT_NEAR(tail.Center().x, speakerX, 1) << "the tail points at the speaker";
      }
      if (edge.Side.y < 0) {
        // Over a speaker low in the view it hangs over his head, as near on a tall screen as on a wide one.
        const float unit = View().WorldToScreen(at + Vec2(0, 1)).y - View().WorldToScreen(at).y;
        EXPECT_LT(tail.Min.y - View().WorldToScreen(at).y, 2.5f * unit) << "the spoken line hangs far over its speaker";
      }

      for (const FixedLabel* label : World::Get().Root().FindAllInChildren<FixedLabel>()) {
        if (!label->Object().IsActiveInHierarchy() || &label->Object() == &number) continue;
        const std::optional<Rect> bounds = label->Bounds();
        if (!bounds) continue;
        const Rect shown = label->IsOnScreen() ? *bounds : OnScreen(*bounds);
        if (!Meet(shown, OnScreen(Rect::Around(at, Vec2(6))))) continue;
        EXPECT_TRUE(Inside(shown, Screen())) << label->Object().Name << " at " << Corners(shown);
      }

      UIExtension::CloseUIForm(*UIExtension::GetUIForm(UIFormId::TalkMessageUIForm));
      for (InterActiveTipItem* tip : World::Get().Root().FindAllInChildren<InterActiveTipItem>()) tip->Unspawn();
      marked.ShowWarnAttackTip(false);
      marked.ShowWarnBattleTip(false);
      number.Destroy();
      speaker.Destroy();
      Step(3);
    }
  });
}

// The last line of a paragraph that wrapped, when it holds no more than this many characters.
std::vector<std::string> LoneTails(Text& text) {
  constexpr int kLeastTail = 4;
  const TextLayout& layout = text.Layout();
  const auto& characters = layout.Characters();
  std::vector<std::string> tails;
  const auto endsParagraph = [&](const TextLayout::Line& line) {
    return line.End == characters.size() || (line.End > line.Begin && characters[line.End - 1].CodePoint == '\n');
  };
  for (std::size_t row = 1; row < layout.Lines().size(); ++row) {
    const TextLayout::Line& line = layout.Lines()[row];
    if (!endsParagraph(line) || endsParagraph(layout.Lines()[row - 1])) continue;
    std::u32string shown;
    for (std::size_t at = line.Begin; at < line.End; ++at) {
      if (characters[at].CodePoint > ' ') shown += characters[at].CodePoint;
    }
    if (std::ssize(shown) < kLeastTail) tails.push_back(fmt::format("line {} of {}", row + 1, text.Value));
  }
  return tails;
}

TEST_F(Bubbles, NoDialogEndsAParagraphWithALoneTail) {
  const char* deaths[] = {"HeroTrainDeadContent", "HeroBattleDeadContent"};
  const char* questions[] = {"SwitchLanguageContent", "Download Remote Archive Content",
                             "Please check your network connection or reboot the app"};
  InEveryLanguage({{1280, 720}, {720, 1280}}, [&] {
    for (const char* death : deaths) {
      UIExtension::OpenUIForm(UIFormId::HeroDeadUIForm, HeroDeadUIFormData{.DeadContent = death});
      ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::HeroDeadUIForm); }, 100));
      Step(2);
      FramixForm& form = *UIExtension::GetUIForm(UIFormId::HeroDeadUIForm);
      EXPECT_THAT(LoneTails(FindNamed(form.Object(), "Content").Get<Text>()), testing::IsEmpty()) << death;
      UIExtension::CloseUIForm(form);
      Step(60);
    }
    for (const char* question : questions) {
      MessageBoxUIForm::Instance->AddMessageBoxDataAndShow(
          {.Mode = 1, .Title = "LoadFailedTitle", .Message = question});
      Step(2);
      EXPECT_THAT(LoneTails(FindNamed(MessageBoxUIForm::Instance->Object(), "Message").Get<Text>()), testing::IsEmpty())
          << question;
      Game().Tap("Confirm");
      Step(30);
    }
  });
}

}  // namespace
}  // namespace qv
