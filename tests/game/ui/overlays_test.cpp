/*
 * Drives the overlay forms in a running game and checks what they show and when they go: the
 * speech bubble, the tips, the direction arrow and the screen mask. The tests open a form, let
 * game time pass in steps, then read the form's texts and places or the list of open forms.
 * Callbacks handed to the forms append to one shared list of notes, so a single comparison checks
 * both which of them ran and in what order.
 */
#include "game/events/camera_events.h"
#include "game/proving_ground.h"
#include "game/services/camera/camera_component.h"
#include "game/ui/overlays/direction_tip_ui_form.h"
#include "game/ui/overlays/mask_ui_form.h"
#include "game/ui/overlays/talk_message_ui_form.h"

namespace qv {
namespace {

class Overlays : public ProvingGround, public Tracked {
 protected:
  SceneObject& Open(UIFormId id, UserData data) {
    UIExtension::OpenUIForm(id, std::move(data));
    StepUntil([id] { return UIExtension::HasUIForm(id); });
    return UIExtension::GetUIForm(id)->Object();
  }
  // From the middle of the view.
  static SceneObject& Marker(Vec2 offset) {
    SceneObject& marker = SceneObject::Create("Marker");
    // The place is taken from the camera once, so a camera that still moves afterwards changes the
    // offset. A test that measures distance lets it settle first.
    marker.SetPosition(MyGameEntry::MyCamera->MainCamera().Object().Position() + offset);
    return marker;
  }
  long CountOf(std::string_view form) { return std::ranges::count(Game().FormNames(), form); }

  std::vector<std::string> m_notes;
};

TEST_F(Overlays, ALongLineWrapsAndStaysOnScreenForASpeakerBeyondItsEdge) {
  const std::string line = "A line that is far too long for one row, spoken by somebody who stands well out of sight.";
  const SceneObject& form =
      Open(UIFormId::TalkMessageUIForm, TalkMessageUIFormData{.Target = &Marker({-20, 0}), .MessageContents = line});
  Step();
  Text& text = FindNamed(form, "Label").Get<Text>();
  // The label stops at 500 wide and wraps. The speaker is 20 to the left of the middle, out of
  // view, so the bubble is held 30 from the left edge and shows its side tail.
  EXPECT_EQ(text.Frame().Width(), 500);
  EXPECT_FALSE(text.Overflows());
  EXPECT_NEAR(text.Frame().WorldBounds().Min.x, 30, 1);
  EXPECT_TRUE(FindNamed(form, "LeftTail").IsActiveSelf());
  EXPECT_FALSE(FindNamed(form, "Tail").IsActiveSelf());
}

TEST_F(Overlays, ChineseIsTypedByCharacterAtAFifthOfThePace) {
  MyGameEntry::Localization->CurrentLanguage = Language::ChineseSimplified;
  const TalkMessageUIFormData line{.MessageContents = "一二三四五六七八九十",
                                   .CloseCallBack = {this, [this] { m_notes.push_back("closed"); }},
                                   .AutoClose = true};
  const auto& bubble = Open(UIFormId::TalkMessageUIForm, line).Get<TalkMessageUIForm>();
  StepSeconds(0.24f);
  EXPECT_EQ(bubble.ShownText(), "一二三");
  // This makes 1.9 s in all with the bubble still open; the next wait makes 2.1 s, and it has
  // closed by itself in between.
  StepSeconds(1.66f);
  EXPECT_THAT(m_notes, testing::IsEmpty());
  StepSeconds(0.2f);
  EXPECT_THAT(m_notes, testing::ElementsAre("closed"));
}

TEST_F(Overlays, TipsGoByThemselvesEachInItsOwnTime) {
  ShowTip("first");
  StepSeconds(1);
  ShowTip("second");
  StepSeconds(0.8f);
  EXPECT_EQ(CountOf("TipUIForm"), 2);
  // The first tip is now 2.4 s old and gone, the second 1.4 s old and still there. Both were up at
  // 1.8 s and 0.8 s.
  StepSeconds(0.6f);
  EXPECT_EQ(CountOf("TipUIForm"), 1);
  StepSeconds(1);
  EXPECT_EQ(CountOf("TipUIForm"), 0);
}

TEST_F(Overlays, TheArrowPointsAtItsTargetUntilThatGoes) {
  StepSeconds(3);  // the camera settles
  SceneObject& target = Marker({0, -12.35f});
  const SceneObject& form = Open(UIFormId::DirectionTipUIForm, DirectionTipUIFormData{&target, 10, "This way"});
  Step(5);
  const SceneObject& distance = FindNamed(form, "Distance");
  EXPECT_EQ(distance.Get<Text>().Value, "12.3m");
  // The distance stays upright while the arrow turns to point down.
  EXPECT_NEAR(distance.Rotation(), 0, 0.01);
  EXPECT_THAT(FindNamed(form, "Arrow").Right(), IsNear(kDown));
  EXPECT_TRUE(Game().HasForm("TipUIForm"));
  target.Destroy();
  Step(3);
  EXPECT_FALSE(Game().HasForm("DirectionTipUIForm"));
}

TEST_F(Overlays, AMaskThatIsSentAwayEarlyStillCoversTheScreenFirst) {
  Open(UIFormId::MaskUIForm, MaskUIFormData{.m_onOpenCallBack = {this, [this] { m_notes.push_back("covered"); }}});
  // The request comes right after the opening. At 0.5 s only the opening callback has run and the
  // hero's input is still off; by 0.8 s the mask is gone and input is back.
  Fire(RequestCloseScreenMaskEventArgs{.CallBack = {this, [this] { m_notes.push_back("gone"); }}});
  StepSeconds(0.5f);
  EXPECT_THAT(m_notes, testing::ElementsAre("covered"));
  EXPECT_FALSE(Hero().InputData().EnableOutput);
  StepSeconds(0.3f);
  EXPECT_THAT(m_notes, testing::ElementsAre("covered", "gone"));
  EXPECT_TRUE(Hero().InputData().EnableOutput);
}

}  // namespace
}  // namespace qv
