/*
 * Moves the hero with keys, stick and placement through the training level and compares speeds,
 * heights and statuses with fixed numbers. A subscription made in SetUp records each status he
 * enters, so tests can check the whole path and not just its end. The numbers depend on the level:
 * a height or a place on the x axis stands for a certain ledge, platform, wall or tunnel. The last
 * test drops the fixed scripts and looks for places where random keys leave him stuck.
 */
#include "engine/core/random.h"
#include "game/events/hero_events.h"
#include "game/hero/hero_fixture.h"
#include "game/services/camera/camera_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/world/interaction/spring_controller.h"

namespace qv {
namespace {

using testing::ElementsAre;

class HeroMovement : public HeroTest, public Tracked {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Subscribed after the base has set him up, so statuses entered there are not recorded; a run
    // from rest begins the list with Run.
    Subscribe<HeroEnterMotionStatusEventArgs>(this, [this](const auto& entered) { Entered.push_back(entered.Motion); });
  }

  // Gives the mean speed with its sign, so a run to the left comes out as -6.8. Let him reach full
  // speed before calling, or the start pulls the mean down.
  float SpeedOver(int frames) {
    const float start = X();
    Step(frames);
    return (X() - start) / (frames * Harness::kFrameSeconds);
  }

  // The change to JumpDown marks the top of the jump, and the height of his feet is read there. If
  // he is already in JumpDown, it returns at once.
  float TopOfJump() {
    EXPECT_TRUE(Reaches(JumpDown));
    return FeetY();
  }

  std::vector<ObjectMotionStatusType> Entered;
};

TEST_F(HeroMovement, RunsTurnsAndStops) {
  Hold(Key::D);
  Step(5);
  EXPECT_NEAR(SpeedOver(25), 6.8, 0.01);
  EXPECT_EQ(Clip(), "Run");

  Release(Key::D);
  Hold(Key::A);
  Step(3);
  EXPECT_EQ(Clip(), "RunTurn");
  EXPECT_EQ(Hero().BodyDirection(), -1);
  EXPECT_NEAR(SpeedOver(25), -6.8, 0.01);
  EXPECT_EQ(Clip(), "Run");

  Release(Key::A);
  ASSERT_TRUE(Reaches(Idle));
  // The turn adds no entry: RunTurn is a clip played within Run, and the keys were swapped without
  // a step between them.
  EXPECT_THAT(Entered, ElementsAre(Run, RunEnd, Idle));
  EXPECT_NEAR(FeetY(), 0, 0.02);
}

TEST_F(HeroMovement, ALightPushWalksOnlyWhenAlwaysRunIsOff) {
  MyGameEntry::MyInput->SetDirectionRaw(1, 0);
  // The raw value gives the full direction and this one how far the stick is pushed. With
  // always-run off, 0.3 walks and 0.8 runs.
  MyGameEntry::MyInput->SetDirection(0.3f, 0);
  Step(3);
  EXPECT_EQ(Status(), Run);

  Fire(SetAllwaysEnableRunValueEventArgs{.Value = false});
  Step(3);
  EXPECT_EQ(Status(), Walk);
  EXPECT_NEAR(SpeedOver(25), 2.5, 0.01);

  MyGameEntry::MyInput->SetDirectionRaw(-1, 0);
  MyGameEntry::MyInput->SetDirection(-0.8f, 0);
  Step();
  EXPECT_EQ(Status(), Run);
  EXPECT_EQ(Clip(), "RunTurn");
}

TEST_F(HeroMovement, ARunningJumpHasTheReachThatLevelsAreBuiltFor) {
  Hold(Key::D);
  Step(10);
  Press(Key::Space);
  const float start = X();
  EXPECT_NEAR(TopOfJump(), 3.42, 0.05);
  ASSERT_TRUE(Reaches(Run));
  EXPECT_NEAR(X() - start, 6.9, 0.3);
  // D is still held when he lands, so he goes straight back to Run without passing through RunEnd
  // or Idle.
  EXPECT_THAT(Entered, ElementsAre(Run, JumpUp, JumpDown, Run));
}

TEST_F(HeroMovement, JumpsTwiceButNotThreeTimes) {
  Press(Key::Space);
  TopOfJump();
  Press(Key::Space);
  const float top = TopOfJump();
  // Pressed at the top of the first jump, the second adds its full height: 2 * 3.42 = 6.84.
  EXPECT_NEAR(top, 6.84, 0.1);
  Press(Key::Space);
  Step(5);
  EXPECT_EQ(Status(), JumpDown);
  EXPECT_LT(FeetY(), top);
  EXPECT_TRUE(Reaches(Idle));
}

TEST_F(HeroMovement, WalkingOffALedgeLeavesTwoAirJumps) {
  StandAt(44.5f, 3);
  Hold(Key::A);
  ASSERT_TRUE(Reaches(DropStart));
  Release(Key::A);
  Step(10);
  // From the ground he has one jump in the air, but off a ledge he has two, as no jump was spent
  // on leaving. The third press finds him falling and adds no JumpUp.
  for (int jump = 0; jump < 3; ++jump) {
    Press(Key::Space);
    TopOfJump();
  }
  EXPECT_EQ(std::ranges::count(Entered, JumpUp), 2);
}

TEST_F(HeroMovement, AWallJumpLeavesTheWallWhateverTheStickSays) {
  StandAt(-77.5f);
  Hold(Key::A);
  Step(10);
  Press(Key::Space);
  Step(8);
  const Vec2 onWall = Hero().Position();
  // A is still held and pushes him towards the wall, yet the jump turns him round and carries him
  // away from it.
  Press(Key::Space);
  ASSERT_EQ(Status(), ReverseJump);
  Step(10);
  EXPECT_EQ(Hero().BodyDirection(), 1);
  EXPECT_GT(X(), onWall.x + 1.5f);
  EXPECT_GT(Hero().Position().y, onWall.y + 3);
}

TEST_F(HeroMovement, JumpsUpThroughAPlatformAndHopsBackDown) {
  StandAt(54);
  Press(Key::Space);
  ASSERT_TRUE(Reaches(Idle));
  // A jump rises 3.42, so his feet clear the platform at 3 and he comes down on top of it.
  EXPECT_NEAR(FeetY(), 3, 0.05);

  Hold(Key::S);
  ASSERT_TRUE(Reaches(CrouchLoop));
  // S must still be down here: from the crouch, Space drops him through the platform instead of
  // jumping.
  Press(Key::Space);
  Release(Key::S);
  EXPECT_EQ(Status(), HopOut);
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::DisAttack);
  ASSERT_TRUE(Reaches(Idle));
  EXPECT_NEAR(FeetY(), 0, 0.05);
}

TEST_F(HeroMovement, ALongFallEndsFlatAndUnhurt) {
  const int hp = Hero().CurrentHp();
  EventCounter<HeroGetUpFinishedEventArgs> getUps;
  PlaceHero({0, 25});
  ASSERT_TRUE(Reaches(GetUpBack));
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::DisAttack);
  // A press while he gets up is lost; the list below has no JumpUp.
  Press(Key::Space);
  ASSERT_TRUE(Reaches(Idle));
  EXPECT_THAT(Entered, ElementsAre(DropStart, Droping, DropLoop, DropEnd, GetUpBack, Idle));
  EXPECT_EQ(getUps.Count, 1);
  EXPECT_EQ(Hero().CurrentHp(), hp);
}

TEST_F(HeroMovement, ARollDodgesThenCoolsDown) {
  Press(Key::I);
  Step();
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::DodgeAttack);
  EXPECT_NEAR(SpeedOver(10), 15, 0.01);
  EXPECT_NEAR(FeetY(), 0, 0.02);
  ASSERT_TRUE(Reaches(CrouchUp));
  // The dodge ends with the roll itself and does not cover the rise from the crouch.
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::Idle);
  Press(Key::I);
  EXPECT_NE(Status(), Roll);

  Step(100);
  Press(Key::I);
  EXPECT_EQ(Status(), Roll);
  // The roll goes right, so A pushes against it.
  Hold(Key::A);
  Step(2);
  EXPECT_EQ(Status(), Run) << "pushing back cuts the roll short";
}

TEST_F(HeroMovement, StaysCrouchedInATunnelAndRollsOutOfIt) {
  StandAt(-41.5f);
  // A is held just long enough to send the roll left, into the tunnel.
  Hold(Key::A);
  Press(Key::I);
  Release(Key::A);
  Step(100);
  // No key keeps him down; the low roof does, and it stops the jump below as well. Another roll
  // gets him out to where he can stand.
  EXPECT_EQ(Status(), CrouchLoop);
  Press(Key::Space);
  EXPECT_EQ(Status(), CrouchLoop);
  Press(Key::I);
  ASSERT_TRUE(Reaches(Idle));
  EXPECT_LT(X(), -48);
}

TEST_F(HeroMovement, ASpringLaunchesHimAndGivesNoSecondJump) {
  SceneObject& spring = SceneObject::Create("Spring");
  spring.SetLayer("Function");
  spring.Add<BoxCollider>().SetTrigger(true);
  spring.Add<FunctionColliderBase>().FunctionType = FunctionColliderType::Spring;
  spring.Add<SpringController>().PowerValue = 30;
  // No key was pressed: the spring alone throws him up, nearly three times as high as a jump.
  EXPECT_NEAR(TopOfJump(), 9.3, 0.1);
  Press(Key::Space);
  EXPECT_EQ(Status(), JumpDown);
}

TEST_F(HeroMovement, HoldingUpOrDownMovesTheViewAfterAMoment) {
  // A reference to the camera's own field, so each check reads the present value.
  const float& offset = MyGameEntry::MyCamera->HeightOffset;
  Hold(Key::W);
  Step(14);
  EXPECT_EQ(offset, 0);
  Step(100);
  EXPECT_EQ(offset, 4);
  // The step that leaves for the jump still looks up once, after the leave has put the view back.
  Press(Key::Space);
  EXPECT_FLOAT_EQ(offset, 4 * Clock::FixedStep());

  Release(Key::W);
  ASSERT_TRUE(Reaches(Idle));
  Hold(Key::S);
  Step(100);
  EXPECT_EQ(offset, -4);
  Release(Key::S);
  // Two steps are enough, so the view goes back at once instead of easing over the way it came.
  Step(2);
  EXPECT_EQ(offset, 0);
}

TEST_F(HeroMovement, ASlowedHeroMovesAtHalfSpeedAndMissesNoPress) {
  Hero().SetSpeed(0.5f);
  Hold(Key::D);
  Step(10);
  EXPECT_NEAR(SpeedOver(20), 3.4, 0.01);
  // The second press comes one step later in the cycle than the first. If a slowed hero skips
  // every other step, one of the two falls on a skipped step and must still be kept.
  for (const int phase : {0, 1}) {
    Step(phase);
    Press(Key::Space);
    EXPECT_TRUE(Reaches(JumpUp, 2));
    ASSERT_TRUE(Reaches(Run));
  }
}

TEST_F(HeroMovement, UnderTurnedGravityAWallIsTheFloor) {
  PlaceHero({-76, 2});
  Physics::Get().SetGravity({-9.81f, 0});
  ASSERT_TRUE(Reaches(Idle));
  // The wall is now his floor, so x plays the part of height: it stays at -77 while W runs him
  // along the wall.
  EXPECT_NEAR(X(), -77, 0.02);
  Hold(Key::W);
  Step(20);
  EXPECT_EQ(Status(), Run);
  EXPECT_GT(Hero().Position().y, 4);
  EXPECT_NEAR(X(), -77, 0.02);
}

// Walls, water, the tunnel, ledges and platforms, each met with a minute of mashing.
TEST_F(HeroMovement, RandomInputNeverLeavesHimStuckOrInsideAWall) {
  World::Get().Root().At("**/Spring").SetActive(false);  // nobody comes to rest on it
  constexpr Key kKeys[] = {Key::A, Key::D, Key::W, Key::S, Key::Space, Key::Space, Key::I, Key::J, Key::K, Key::L};
  // The fixed seed repeats the same mashing on each run, so a failure can be played again.
  RandomStream random(7);
  for (const float start : {-75.f, -50.f, -42.f, 42.f, 56.f, 79.f}) {
    SCOPED_TRACE(start);
    StandAt(start);
    for (int frame = 0; frame < 3000; ++frame) {
      // About one frame in three changes a key, and two changes in five are presses: some 1000
      // changes and 400 presses in 3000 frames.
      if (random.Range(0, 3) == 0) Game().SetKey(kKeys[random.Range(0, int{std::size(kKeys)})], random.Range(0, 5) < 2);
      // Refilled on each frame so that damage does not add up and end the run in his death.
      Hero().SetCurrentHp(Hero().HpValue());
      Step();
      ASSERT_FALSE(Physics::Get().Overlaps(Shape::Point(Hero().BodyCenter()), Hero().Data().GroundLayerMask))
          << fmt::format("{} at {}, {}", Status(), X(), FeetY());
    }
    // Any of the keys may still be down, and a held one could keep him moving.
    for (const Key key : kKeys) Release(key);
    // Rest is not just standing: he may end up crouched in the tunnel, afloat, or holding on to a
    // wall or ladder.
    const auto isAtRest = [] {
      return Hero().IsIn(
          {Idle, CrouchLoop, SwimIdle, HoldSpeelWall, SpeelHorizontal, SpeelLadder, SpeelRope, SpeelPillar});
    };
    EXPECT_TRUE(StepUntil(isAtRest, 400)) << fmt::format("{} at {}, {}", Status(), X(), FeetY());
  }
}

}  // namespace
}  // namespace qv
