/*
 * Steers the hero by keys onto ladders, ropes, pillars, platforms, walls and water, and checks the
 * status he passes through and where his feet end up. Hang sets him beside a climbable with a key
 * already held, Reaches plays on until a status shows, and RiseIn measures the climb over a time.
 * A held key stays down until it is released, so the order of Hold and Release is part of each
 * move. The last test replaces the script with random keys and asks only that he stays out of the
 * ground and comes to rest.
 */
#include "engine/core/random.h"
#include "game/hero/hero_fixture.h"

namespace qv {
namespace {

class HeroClimbing : public HeroTest {
 protected:
  // The key goes down before he is placed, so he takes hold on the first step within reach and
  // does not fall past. His position is about 1 above his feet.
  void Hang(float x, float feetY, Key key, ObjectMotionStatusType status) {
    Hold(key);
    PlaceHero({x, feetY + 1});
    ASSERT_TRUE(Reaches(status));
  }
  float RiseIn(float seconds) {
    const float before = FeetY();
    StepSeconds(seconds);
    return FeetY() - before;
  }
};

TEST_F(HeroClimbing, ALadderLeadsUpOntoItsPlatformAndBackDown) {
  StandAt(64.3f);
  Hang(64.3f, 0.01f, Key::W, SpeelLadder);
  // He was placed at 64.3 and has been drawn to the middle of the ladder.
  EXPECT_NEAR(X(), 64.5, 0.001);
  EXPECT_NEAR(RiseIn(0.5f), 1.4, 0.1);
  ASSERT_TRUE(Reaches(SpeelPlatformOn));
  EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::DisAttack);
  Release(Key::W);
  ASSERT_TRUE(Reaches(Idle));
  StepSeconds(0.5f);
  EXPECT_NEAR(FeetY(), 6, 0.03);

  Hold(Key::S);
  ASSERT_TRUE(Reaches(CrouchLoop));
  Press(Key::Space);
  EXPECT_EQ(Status(), SpeelPlatformDown);
  ASSERT_TRUE(Reaches(SpeelLadder));
  ASSERT_TRUE(Reaches(Idle));
  EXPECT_NEAR(FeetY(), 0, 0.05);
}

TEST_F(HeroClimbing, ARopeIsClimbedInPullsAndLeftByAJump) {
  Hang(-66.4f, 2, Key::W, SpeelRope);
  int restingSteps = 0;
  // Counts the steps, out of 50 in one second, on which he hardly rises. About 27 at rest means
  // that he climbs in pulls and not at an even speed.
  for (int step = 0; step < 50; ++step) restingSteps += RiseIn(0.02f) < 0.001f;
  EXPECT_NEAR(restingSteps, 27, 3);
  Release(Key::W);
  Hold(Key::D);
  Press(Key::Space);
  EXPECT_EQ(Status(), SpeelJump);
  ASSERT_TRUE(Reaches(DropStart));
  EXPECT_GT(X(), -66);
}

TEST_F(HeroClimbing, HeSlidesDownAPillarUnlessUpIsHeld) {
  Hang(-71.5f, 3, Key::W, SpeelPillar);
  EXPECT_NEAR(RiseIn(0.5f), 0, 0.01);
  Release(Key::W);
  EXPECT_NEAR(RiseIn(1), -1, 0.05);
  EXPECT_EQ(Clip(), "SpeelPillarRelease");
  EXPECT_TRUE(Reaches(Idle));
}

TEST_F(HeroClimbing, HeHangsUnderAHighPlatformUntilItEnds) {
  HangUnderTheHighPlatform();
  EXPECT_NEAR(Hero().HeadTopPoint().y, 5.9, 0.02);
  Hold(Key::D);
  StepSeconds(0.4f);
  EXPECT_NEAR(X(), 66.9, 0.1);
  EXPECT_TRUE(Reaches(DropStart, 20));
}

TEST_F(HeroClimbing, DownAndJumpLetGoOfAPlatformAndHeFallsPastIt) {
  HangUnderTheHighPlatform();
  Hold(Key::S);
  Press(Key::Space);
  // Were he caught again, he would hang and not come to Idle on the ground.
  EXPECT_TRUE(Reaches(Idle)) << "the platform is caught again at once";
  EXPECT_NEAR(FeetY(), 0, 0.05);
}

TEST_F(HeroClimbing, ALedgeIsLeftByWhatTheStickSays) {
  const struct {
    Key Held;
    // Up comes last because it leaves him on top of the wall at 8, which the checks after the loop
    // rely on.
    ObjectMotionStatusType Next;
  } kWays[] = {{Key::S, DropStart}, {Key::A, ReverseJump}, {Key::W, SpeelJump}};
  for (const auto& way : kWays) {
    StandAt(81);
    Hang(81.7f, 6.5f, Key::D, HoldSpeelWall);
    Release(Key::D);
    Hold(way.Held);
    StepSeconds(1);
    // A second of the held direction alone changes nothing; it only picks the way that the jump
    // then takes.
    ASSERT_EQ(Status(), HoldSpeelWall);
    EXPECT_NEAR(Hero().HeadTopPoint().y, 8, 0.15);
    Hold(Key::Space);
    EXPECT_TRUE(Reaches(way.Next, 3));
    Release(Key::Space);
    Release(way.Held);
  }
  ASSERT_TRUE(Reaches(Idle));
  EXPECT_NEAR(FeetY(), 8, 0.05);
  EXPECT_EQ(Hero().Body->Object().LocalPosition().x, 0);
}

TEST_F(HeroClimbing, ACrouchedJumpAtAnEdgeRollsIntoAHangThatAPushBreaks) {
  StandAt(82.3f, 8);
  Hold(Key::S);
  ASSERT_TRUE(Reaches(CrouchLoop));
  Press(Key::Space);
  Release(Key::S);
  StepSeconds(1);
  ASSERT_EQ(Status(), HoldSpeelWall);
  EXPECT_EQ(Hero().BodyDirection(), 1);
  Hero().Object().Translate({0, -0.15f});
  EXPECT_TRUE(Reaches(DropStart, 2));
}

TEST_F(HeroClimbing, HeSwimsFreelyAndJumpsOutOnlyFromTheSurface) {
  Hang(-55, 0.5f, Key::S, SwimMove);
  StepSeconds(0.6f);
  Release(Key::S);
  StepSeconds(0.3f);
  Press(Key::Space);
  // He is still under water, so the jump is ignored.
  EXPECT_EQ(Status(), SwimIdle);

  Hold(Key::W);
  StepSeconds(2);
  EXPECT_EQ(Status(), SwimMove);
  ASSERT_TRUE(StepUntil([] { return Hero().HeadOnWater(); }, 50));
  Press(Key::Space);
  Hold(Key::D);
  EXPECT_TRUE(StepUntil([] { return X() > -52 && Hero().OnAllGround(); }, 200)) << EnumName(Status());
  EXPECT_EQ(Hero().Rigidbody().GravityScale, 0);
}

TEST_F(HeroClimbing, AForcedStatusWithNothingToHoldOrTakeLeavesHimPlayable) {
  // Each status is forced where its ladder, wall or item is absent. He must find back to Idle,
  // open to attack and fully visible.
  for (const auto status : {SpeelLadder, SpeelRope, SpeelPillar, SpeelHorizontal, SpeelPlatformOn, SpeelPlatformDown,
                            MoveToHoldSpeel, HoldSpeelWall, SpeelJump, PickUp, GetProp, EnterIn, Vertigo}) {
    Hero().SetOperateAndFsm(status);
    EXPECT_TRUE(Reaches(Idle)) << EnumName(status);
    EXPECT_EQ(Hero().BattleProperty, BattlePropertyType::Idle);
    EXPECT_EQ(Hero().Body->Color.a, 1);
  }
}

// Each climbable is met with a minute of mashing, and with knocks in between.
TEST_F(HeroClimbing, RandomInputAndBlowsNeverLeaveHimStuckOrInsideAWall) {
  constexpr Key kKeys[] = {Key::A, Key::D, Key::W, Key::W, Key::S, Key::Space, Key::Space, Key::I};
  constexpr ObjectMotionStatusType kKnocks[] = {OnHitBack, OnHitFrontFly, OnHitBackRoll, OnHitFrontRoll};
  const auto where = [] { return fmt::format("{} at {}, {}", Status(), X(), FeetY()); };
  // The fixed seed makes every run play the same keys.
  RandomStream random(11);
  for (const Vec2& start : {Vec2(-71.5f, 4), Vec2(-66.5f, 4), Vec2(-53, 1), Vec2(43, 2), Vec2(56, 4), Vec2(64.5f, 4)}) {
    for (int frame = 0; frame < 3000; ++frame) {
      if (frame % 300 == 0) {
        PlaceHero(start);
        Hero().SetOperateAndFsm(DropStart);
      }
      // W and Space stand twice in the list and so come up twice as often. The upper bound of
      // Range is excluded, as the index into the four knocks below shows.
      if (random.Range(0, 4) == 0) Game().SetKey(kKeys[random.Range(0, int{std::size(kKeys)})], random.Range(0, 5) < 2);
      if (random.Range(0, 250) == 0 && Hero().AllowStand()) Hero().SetOperateAndFsm(kKnocks[random.Range(0, 4)]);
      // Full health on each frame keeps a death from ending the run.
      Hero().SetCurrentHp(Hero().HpValue());
      Step();
      ASSERT_FALSE(Physics::Get().Overlaps(Shape::Point(Hero().BodyCenter()), Hero().Data().GroundLayerMask))
          << where();
    }
    for (const Key key : kKeys) Release(key);
    const auto isAtRest = [] {
      return Hero().IsIn({Idle, CrouchLoop, SwimIdle, HoldSpeelWall, SpeelHorizontal, SpeelLadder, SpeelRope});
    };
    EXPECT_TRUE(StepUntil(isAtRest, 600)) << where();
  }
}

}  // namespace
}  // namespace qv
