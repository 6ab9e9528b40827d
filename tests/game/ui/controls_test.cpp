/*
 * Checks the on-screen controls at two levels. The first tests call the placement arithmetic
 * directly, on tables of plain numbers that need no running game. The rest drive a live hero
 * through a fixture: it looks up where a widget lies in the window, touches that point, steps the
 * game so that the touch takes effect, and then reads the hero's input, his state or the widgets
 * of the open controls form. Equipment, masks and sliding panels are driven by fired events
 * instead of touches.
 */
#include "engine/ui/ui.h"
#include "game/events/hero_events.h"
#include "game/events/ui_events.h"
#include "game/hero/hero_fixture.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/controls/input_panels.h"

namespace qv {
namespace {

// A control keeps its distance from its own corner of the area, unless all of it lies across the middle from there: a
// button of the bottom right corner that a crowd pushed just over the middle stays with the crowd, and one laid out at
// the left edge keeps to that edge.
TEST(ControlPlaces, AControlKeepsItsDistanceFromItsOwnCornerUnlessLaidOutWhollyAcrossTheMiddle) {
  // The area grows by 142 across and shrinks by 80 down, so a carried point shows which edge each
  // axis kept to: x gains 142 if it kept to the right, y loses 80 if it kept to the top, and
  // either is unchanged otherwise.
  const Vec2 from(1280, 720);
  const Vec2 to(1422, 640);
  const Vec2 bottomLeft(0, 0), bottomRight(1, 0);
  struct Case {
    Vec2 Point, Own, Half, Carried;
  };
  // The axes are judged apart, with the middle at (640, 360). Of the bottom right controls, x =
  // 600 with a half of 73 reaches 673, past the middle, so it stays with the right edge and goes
  // to 742; x = 560 reaches only 633, so it counts as laid out at the left and stays. Likewise y =
  // 364 begins at 291 and keeps to the bottom, while y = 440 begins at 367 and keeps to the top,
  // 280 below it, at 360.
  for (const Case& one :
       {Case{{100, 100}, bottomLeft, {50, 50}, {100, 100}}, Case{{1180, 100}, bottomRight, {50, 50}, {1322, 100}},
        Case{{100, 620}, bottomLeft, {50, 50}, {100, 540}}, Case{{1180, 620}, bottomRight, {50, 50}, {1322, 540}},
        Case{{100, 100}, bottomRight, {50, 50}, {100, 100}}, Case{{913, 364}, bottomRight, {73, 73}, {1055, 364}},
        Case{{913, 440}, bottomRight, {73, 73}, {1055, 360}}, Case{{600, 300}, bottomRight, {73, 73}, {742, 300}},
        Case{{560, 300}, bottomRight, {73, 73}, {560, 300}}, Case{{700, 300}, bottomLeft, {73, 73}, {700, 300}},
        Case{{1300, -20}, bottomRight, {50, 50}, {1442, -20}}}) {
    EXPECT_EQ(FromOwnCorner(one.Point, from, to, one.Own, one.Half), one.Carried) << one.Point.x << ", " << one.Point.y;
    // With no change of area the point must come back exactly, whichever edge it is measured from.
    EXPECT_EQ(FromOwnCorner(one.Point, from, from, one.Own, one.Half), one.Point);
  }
}

// A control goes where it is wanted, or as near as it can lie whole on the screen and on nothing taken.
TEST(ControlPlaces, AControlMovesAsLittleAsItTakesToLieClear) {
  const Rect screen{{0, 0}, {100, 100}};
  const Rect band{{0, 0}, {100, 30}};
  struct Case {
    const char* Name;
    Rect Wanted;
    std::vector<Rect> Taken;
    Rect Placed;
  };
  // Sharing an edge is not overlapping, so a control of width 10 fits a gap of exactly 10. In the
  // case past a control, down is nearer than left only when measured from the wanted place, about
  // 35.9 against 38.3; from the place already brought onto the screen both are 30. With no room
  // the wanted place comes back unchanged, and what is wider than the screen is centred on it.
  const Case cases[] = {
      {"a free place", {{10, 40}, {20, 50}}, {band}, {{10, 40}, {20, 50}}},
      {"only touching", {{10, 30}, {20, 40}}, {band}, {{10, 30}, {20, 40}}},
      {"off the screen", {{95, 95}, {105, 105}}, {}, {{90, 90}, {100, 100}}},
      {"over a band", {{40, 20}, {50, 30}}, {band}, {{40, 30}, {50, 40}}},
      {"nearer the right side", {{52, 45}, {62, 55}}, {{{40, 40}, {60, 60}}}, {{60, 45}, {70, 55}}},
      {"into the gap between two",
       {{40, 40}, {50, 50}},
       {{{0, 0}, {45, 100}}, {{55, 0}, {100, 100}}},
       {{45, 40}, {55, 50}}},
      {"onto the screen and past a control", {{88, 85}, {108, 105}}, {{{70, 70}, {100, 100}}}, {{80, 50}, {100, 70}}},
      {"no room anywhere", {{40, 40}, {50, 50}}, {{{0, 0}, {100, 100}}}, {{40, 40}, {50, 50}}},
      {"wider than the screen", {{0, 0}, {200, 50}}, {}, {{-50, 0}, {150, 50}}},
  };
  for (const Case& one : cases) {
    const Rect placed = NearestClear(one.Wanted, screen, one.Taken);
    EXPECT_EQ(placed.Min, one.Placed.Min) << one.Name;
    EXPECT_EQ(placed.Max, one.Placed.Max) << one.Name;
  }
}

class OnScreenControls : public HeroTest {
 protected:
  static Vec2 PlaceOf(std::string_view widget) { return Ui::Get().FindWidget(widget).value().WindowPoint; }
  // Needs the controls form to be open, since its pointer is followed unchecked.
  static SceneObject& Widget(std::string_view path) {
    return FindNamed(UIExtension::GetUIForm(UIFormId::PlayerInputMainUIForm)->Object(), path);
  }
  // The window has the design size, so a pixel is a unit of the stick.
  void Push(Vec2 offset, PointerPhase phase = PointerPhase::Down) {
    // Offsets are given with y upwards, while window points count y downwards, hence the change of
    // sign.
    Game().Touch(0, phase, PlaceOf("Stick") + Vec2(offset.x, -offset.y));
    Step(2);
  }
  void Finger(int finger, PointerPhase phase, std::string_view button) {
    Game().Touch(finger, phase, PlaceOf(button));
    Step(2);
  }
};

TEST_F(OnScreenControls, TheStickGivesEightWaysAndAnAnalogPush) {
  // The analog value is the offset over 70, limited on each axis by itself: 35 gives 0.5, and
  // (-125, 125) gives (-1, 1), though the knob stays within 100 of its centre. A push of 3 is too
  // small to count. The raw value snaps to the nearest of eight directions: (20, -60) is about 18
  // degrees off straight down, so its x is 0.
  const struct {
    Vec2 Offset, Raw, Analog;
  } kPushes[] = {{{3, 0}, {0, 0}, {0, 0}},
                 {{35, 0}, {1, 0}, {0.5f, 0}},
                 {{-50, -50}, {-1, -1}, {-0.714f, -0.714f}},
                 {{20, -60}, {0, -1}, {0.285f, -0.857f}},
                 {{-125, 125}, {-1, 1}, {-1, 1}}};
  const IInputDataBase& input = Hero().InputData();
  for (const auto& push : kPushes) {
    Push(push.Offset);
    EXPECT_EQ(Vec2(input.InputHorizontalRawValue(), input.InputVerticalRawValue()), push.Raw);
    EXPECT_THAT(Vec2(input.InputHorizontalValue(), input.InputVerticalValue()), IsNear(push.Analog));
    EXPECT_LE(Length(Widget("Knob").LocalPosition()), 100.01);
    Push(push.Offset, PointerPhase::Up);
    EXPECT_EQ(input.InputHorizontalRawValue(), 0);
  }
}

TEST_F(OnScreenControls, OneFingerRunsWhileAnotherJumpsAndTheKeyHintsGiveWay) {
  EXPECT_TRUE(Widget("Jump/KeyHint").IsActiveSelf());
  // Finger 0 is never lifted here, so the run goes on while finger 1 jumps.
  Push({80, 0});
  Finger(1, PointerPhase::Down, "Jump");
  Finger(1, PointerPhase::Up, "Jump");
  StepToApex();
  EXPECT_GT(FeetY(), 3);
  EXPECT_GT(X(), 2);
  EXPECT_FALSE(Widget("Jump/KeyHint").IsActiveSelf());
  Press(Key::A);
  EXPECT_TRUE(Widget("Jump/KeyHint").IsActiveSelf());
}

TEST_F(OnScreenControls, AHeldGuardMutesTheOtherButtons) {
  Hero().SetOperateAndFsm(SayHello);  // it reads no buttons
  Finger(0, PointerPhase::Down, "Defend");
  int presses = 0;
  Tracked listener;
  Hero().InputData().InputOperateEvent.Add(&listener, [&presses](InputOperateType operate, float, float value) {
    // Only a jump with a positive value counts, so the guard's own events and the release of the
    // button add nothing.
    presses += operate == InputOperateType::Jump && value > 0;
  });
  Game().Tap("Jump");
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(Hero().IsDefendStatus());
  Finger(0, PointerPhase::Up, "Defend");
  // The same tap now counts once, which shows that the zero before came from the held guard and
  // not from a deaf listener.
  Game().Tap("Jump");
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(Hero().IsDefendStatus());
}

TEST_F(OnScreenControls, TheButtonsShowTheEquipmentAndItsCoolDowns) {
  EXPECT_TRUE(Game().CanTap("Leg"));
  EXPECT_FALSE(Game().CanTap("Skill"));
  Fire(RequestAddHeroWeaponEventArgs{.Weapon = HeroWeaponsType::Bow});
  Fire(RequestSetHeroWeaponEventArgs{.Weapon = HeroWeaponsType::Bow});
  Fire(RequestAddHeroSkillEventArgs{.Skill = HeroSkillType::Dash});
  Fire(RequestSetHeroSkillEventArgs{.Skill = HeroSkillType::Dash});
  EXPECT_FALSE(Game().CanTap("Leg"));
  EXPECT_TRUE(Widget("Bow").IsActiveSelf() && Widget("Dash").IsActiveSelf());
  EXPECT_FALSE(Widget("GongFu").IsActiveSelf() || Widget("Pull").IsActiveSelf());

  Fire(EnableHeroSkillEventArgs{.Skill = HeroSkillType::Dash});
  EXPECT_TRUE(Widget("Cooling").IsActiveSelf());
  // Waits for the end of the cool down instead of assuming its length.
  EXPECT_TRUE(StepUntil([] { return !Widget("Cooling").IsActiveSelf(); }));

  const Image& charge = Widget("Roll/Charge").Get<Image>();
  Game().Tap("Roll");
  Step(2);
  EXPECT_EQ(charge.FillAmount(), 0);
  StepSeconds(2);
  EXPECT_EQ(charge.FillAmount(), 1);
}

TEST_F(OnScreenControls, TheyAreOutOfReachWhileMaskedOrSlidAway) {
  Fire(RequestEnableHeroInputMaskEventArgs{});
  EXPECT_FALSE(Game().CanTap("Jump"));
  Fire(RequestDisableHeroInputMaskEventArgs{});
  Fire(RequestMovePlayerInputMainPanelEventArgs{.Status = false, .AnimationTime = true});
  StepSeconds(0.4f);
  // A top edge below 0 means that the whole widget is under the bottom of the screen.
  for (const char* highest : {"Function", "Stick"}) {
    EXPECT_LT(Widget(highest).Get<RectTransform>().WorldBounds().Max.y, 0);
  }
  Fire(RequestMovePlayerInputMainPanelEventArgs{.Status = true, .AnimationTime = true});
  // Five steps in, the slide back is still under way, and the button must not answer until it has
  // arrived.
  Step(5);
  EXPECT_FALSE(Game().CanTap("Function"));
  StepSeconds(0.4f);
  EXPECT_TRUE(Game().CanTap("Function"));
}

// Of the two panels that slide, each keeps the latest request: one to jump stops a slide that is under way, so that a
// menu that puts a panel back, or away, has the last word.
TEST_F(OnScreenControls, EveryPanelThatSlidesStaysWhereAJumpPutItWhileItWasSliding) {
  const auto moveStatus = [](bool back, bool slides) {
    Fire(RequestMoveHeroStatusMainPanelEventArgs{.Status = back, .AnimationTime = slides});
  };
  const auto moveControls = [](bool back, bool slides) {
    Fire(RequestMovePlayerInputMainPanelEventArgs{.Status = back, .AnimationTime = slides});
  };
  const struct {
    const char* Panel;
    std::function<void(bool, bool)> Move;
    const char* Button;
  } panels[] = {{"status", moveStatus, "BloodVial"}, {"controls", moveControls, "Jump"}};
  for (const auto& panel : panels) {
    for (const bool jumpsBack : {true, false}) {
      // Starts from the end where the jump will put the panel, so that the slide after it really
      // moves away from there.
      panel.Move(jumpsBack, true);
      StepSeconds(0.4f);
      panel.Move(!jumpsBack, true);
      Step(4);
      panel.Move(jumpsBack, false);
      // Longer than a whole slide, so one that the jump had failed to stop would by now have
      // carried the panel to the other end.
      StepSeconds(0.5f);
      EXPECT_EQ(Game().CanTap(panel.Button), jumpsBack) << panel.Panel << (jumpsBack ? " back" : " away");
    }
    // Puts the panel back at once, so that the next one is tried with this one in its usual place.
    panel.Move(true, false);
    Step(2);
  }
}

}  // namespace
}  // namespace qv
