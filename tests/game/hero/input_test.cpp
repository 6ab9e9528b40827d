/*
 * Feeds key and stick values to the input component and checks the current operation, the raw
 * direction and what listeners hear. Events switch the player's input off and on, which gates what
 * the component reports but not what its listeners hear. The component is reached through
 * MyGameEntry, and within a test each call builds on the state left by the one before.
 */
#include "game/events/ui_events.h"
#include "game/hero/hero_fixture.h"
#include "game/services/input/input_controller_component.h"

namespace qv {
namespace {

using Operate = InputOperateType;

class HeroInput : public HeroTest {
 protected:
  static InputControllerComponent& Controls() { return *MyGameEntry::MyInput; }
  static Vec2 Raw() { return {Controls().InputHorizontalRawValue(), Controls().InputVerticalRawValue()}; }
};

// A press given while the hero takes no input is heard and then dropped, so that it does not act when the hold ends;
// a guard is held, and holds on.
TEST_F(HeroInput, APressLastsOneStepAndAHeldGuardYieldsToIt) {
  Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = false});
  std::vector<Operate> heard;
  Controls().InputOperateEvent.Add(&Hero(), [&heard](Operate operate, float, float value) {
    if (value > 0) heard.push_back(operate);
  });
  const Operate pressed[] = {Operate::Punch, Operate::Defend, Operate::Jump};
  for (const Operate operate : pressed) Controls().SetPlayerInputOperateValue(operate, 1);
  EXPECT_EQ(Controls().CurrentInputOperate(), Operate::Idle);
  EXPECT_THAT(heard, testing::ElementsAreArray(pressed));
  Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = true});
  // Nothing was pressed since input came back, so Defend was kept from before, while Punch and
  // Jump were dropped.
  EXPECT_EQ(Controls().CurrentInputOperate(), Operate::Defend);
  for (const Operate operate : pressed) Controls().SetPlayerInputOperateValue(operate, 1);
  EXPECT_EQ(Controls().CurrentInputOperate(), Operate::Jump);

  Step();
  EXPECT_EQ(Status(), JumpUp);
  EXPECT_THAT(Controls().GetPlayerInputOperateSet(), testing::ElementsAre(Operate::Defend));
  EXPECT_EQ(Controls().CurrentInputOperate(), Operate::Defend);

  Controls().SetCurrentInputOperate(Operate::Idle);
  Controls().SetPlayerInputOperateValue(Operate::Roll, 1);
  EXPECT_EQ(Controls().CurrentInputOperate(), Operate::Idle);
}

TEST_F(HeroInput, KeysAndStickHandOverToWhicheverWasUsedLast) {
  Hold(Key::D);
  Step();
  Controls().SetDirectionRaw(0, 0);
  EXPECT_EQ(Raw(), kRight) << "a stick at rest leaves the keys alone";

  Controls().SetDirectionRaw(-1, 0);
  Step(3);
  EXPECT_EQ(Raw(), kLeft);

  // D is still down, yet it did not win back control from the stick in three steps. A new press
  // does, and D then counts again beside W, which gives (1, 1).
  Hold(Key::W);
  Step();
  EXPECT_EQ(Raw(), Vec2(1, 1));
}

TEST_F(HeroInput, DirectionsFollowGravityAndStopWhileTheOutputIsOff) {
  Physics::Get().SetGravity({-9.81f, 0});
  Controls().SetDirectionRaw(1, 0);
  EXPECT_EQ(Raw(), kUp);
  // Gravity to the left turns (x, y) into (-y, x), so 0.70711 up becomes -0.70711 across, reported
  // to three decimals.
  Controls().SetDirection(0.70711f, 0.70711f);
  EXPECT_FLOAT_EQ(Controls().InputHorizontalValue(), -0.707f);

  float heard = 0;
  Controls().InputHoriztontalEvent.Add(&Hero(), [&heard](float, float value) { heard += value; });
  Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = false});
  Controls().SetDirectionRaw(1, 0);
  EXPECT_EQ(Raw(), Vec2(0));
  // Gravity is still turned, yet the listener gets the 1 across as it was given, neither turned
  // nor held back.
  EXPECT_EQ(heard, 1) << "a form is still steered";
  Controls().InputHoriztontalEvent.Clear();
}

}  // namespace
}  // namespace qv
