/*
 * Puts one puppet at chosen spots of the proving ground and checks what its probes report about
 * floors, walls, ledges, ladders, water and places to go. Most answers come from the position
 * alone, so the clock is stepped only where a body has to fall or a touch has to register. At
 * makes the puppet on first use and afterwards only moves it, and On does the same with the height
 * of a floor in place of a centre. Every call therefore hands back the same body, and a later call
 * also moves what an earlier reference names.
 */
#include "engine/core/assets.h"
#include "engine/scene/object_tree.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/pickups/soul_items.h"
#include "game/proving_ground.h"
#include "game/services/world_gravity.h"
#include "game/world/interaction/inter_active.h"

namespace qv {
namespace {

using testing::Optional;

// Where the centre of a body rests above a floor.
constexpr float kStanding = 1.005f;

class Probes : public ProvingGround {
 protected:
  Puppet& At(Vec2 position) {
    if (!m_puppet) m_puppet = &Puppet::Show({-5, kStanding});
    m_puppet->MoveTo(position);
    return *m_puppet;
  }
  // On(54, 3) puts the centre at 4.005, which is the height of a body at rest on a floor at 3.
  Puppet& On(float x, float floor) { return At({x, floor + kStanding}); }

 private:
  Ref<Puppet> m_puppet;
};

TEST_F(Probes, AFallingBodyComesToRestWhereItFeelsTheFloor) {
  Puppet& body = At({-5, 4});
  body.MoveVelocity = {0, -15};
  body.CachedMultiJump = 2;
  EXPECT_FALSE(body.OnAllGround());
  // Both distances count from the feet, even when the centre is passed in: a centre at 4 has its
  // feet about 1 lower, which leaves 3 to the floor at 0.
  EXPECT_NEAR(body.RayCheckDownGroundDistance(body.BodyCenter()), 3, 0.02f);
  EXPECT_THAT(body.CheckGroundDistance(body.FootCenter(), kDown), Optional(testing::FloatNear(3, 0.02f)));
  // Asking for distances must not count as landing, so the jump counter is still 2 here and is
  // cleared only by the fall below.
  EXPECT_EQ(body.CachedMultiJump, 2);

  // At 15 units a second the 3 units take 0.2 s, or 10 steps, so 30 leave time to settle.
  Step(30);
  EXPECT_TRUE(body.OnAllGround());
  EXPECT_EQ(body.CachedMultiJump, 0);
  EXPECT_THAT(body.FootPoint(), IsNear({-5, 0}));
  EXPECT_EQ(body.GetGroundType(), GroundType::Board);
}

TEST_F(Probes, OnlyWhatIsUnderTheFeetAloneIsAFloor) {
  const struct {
    const char* Where;
    Vec2 Center;
    bool Ground, Platform;
  } cases[] = {
      {"on the floor, against a wall", {43.745f, kStanding}, true, false},
      {"in the air, against a wall", {81.745f, 4}, false, false},
      {"on a platform", {54, 3 + kStanding}, false, true},
      {"half way through a platform", {54, 3.6f}, false, false},
      {"over the chasm", {73.5f, kStanding}, false, false},
  };
  // Half way through the platform the centre is at 3.6 and the feet near 2.6, below its top at 3,
  // so it overlaps the body without carrying it. The two bodies at walls stand 0.255 short of the
  // faces at 44 and 82, near enough for a careless probe to take the wall for a floor.
  for (const auto& [where, center, ground, platform] : cases) {
    Puppet& body = At(center);
    EXPECT_EQ(body.OnOnlyGround(), ground) << where;
    EXPECT_EQ(body.OnPlatform(), platform) << where;
    EXPECT_EQ(body.OnAllGround(), ground || platform) << where;
  }
  // No floor below is told as -1, so a caller must test for it before using the result as a
  // length.
  EXPECT_EQ(At({73.5f, 1}).RayCheckDownGroundDistance({73.5f, 1}), -1);
}

TEST_F(Probes, APatrolSeesWallsAndDropsAhead) {
  EXPECT_TRUE(On(40, 0).SeriesCheckHorizontalDownGround(kRight, 3.7f, 1));
  // From 40 a range of 3.7 ends at 43.7, short of the wall face at 44, while 4 reaches it.
  EXPECT_FALSE(On(40, 0).SeriesCheckHorizontalDownGround(kRight, 4, 1)) << "the ledge";
  EXPECT_TRUE(On(68.5f, 0).SeriesCheckHorizontalDownGround(kRight, 2, 1));
  EXPECT_FALSE(On(68.5f, 0).SeriesCheckHorizontalDownGround(kRight, 3, 1)) << "the chasm";
  // A range shorter than the last argument gives no, even on open floor.
  EXPECT_FALSE(On(0, 0).SeriesCheckHorizontalDownGround(kRight, 0.9f, 1));
}

TEST_F(Probes, ATargetIsReachableUntilTheFloorEnds) {
  Puppet& target = Puppet::Show({0, 5}, CampType::Partner);
  const auto reaches = [&](float targetX) {
    target.MoveTo({targetX, kStanding});
    Puppet& body = On(67.5f, 0);
    return body.CheckTargetDirectionGround(body.Position(), kRight, target.Object(), targetX - 67.5f);
  };
  EXPECT_TRUE(reaches(70.5f));
  // The patrol probe above refuses this same spot, 68.5 + 3 = 71.5, but a chase still accepts it.
  EXPECT_TRUE(reaches(71.5f)) << "the first step without a floor";
  EXPECT_FALSE(reaches(77.5f));

  // The last call of reaches left the target at 77.5, so it is 2.5 units to the left of a body at
  // 80: level with it and within 3, but behind its back.
  EXPECT_TRUE(On(80, 0).IsHorizontalDirection(target.Object()));
  EXPECT_FALSE(On(80, 0).IsForwardHorizontalDirection(target.Object()));
  EXPECT_THAT(On(80, 0).CheckHorizontalDirectionEnemy(3), testing::ElementsAre(&target));
  EXPECT_FALSE(On(80, 0).CapsuleCheckHorizontalDirectionEnemy(kLeft, 3, {80, kStanding}));
}

TEST_F(Probes, ACrouchingBodyCannotStandInTheTunnel) {
  // The size stays with the puppet for the rest of the test. Half of 1.4 plus the same gap of
  // 0.005 gives the centre height of 0.705 used below.
  On(0, 0).MainCollider->SetSize({0.5f, 1.4f});
  EXPECT_FALSE(At({-46, 0.705f}).AllowStand());
  EXPECT_TRUE(At({-46, 0.705f}).CheckInternalBody(0.95f));
  EXPECT_TRUE(At({-46, 0.705f}).CheckUpGroundFromHeadTop(0.5f));
  EXPECT_TRUE(At({-43.745f, 0.705f}).AllowStand()) << "just outside, where the roof's end touches a standing body";
  EXPECT_TRUE(At({43.745f, 0.705f}).AllowStand()) << "against a wall";
}

TEST_F(Probes, LedgesOfferHoldsFromBelowAndFromAbove) {
  // The top of this ledge is at 3 and the hold is 1 below it, at 2. Seen from above, the hold's x
  // is 44 - 0.25, so that the hanging body lies against the wall face.
  EXPECT_THAT(At({43.745f, 1.9f}).GetSpeelableWallCornerPoint(kRight), Optional(IsNear({43.745f, 2})));
  EXPECT_FALSE(At({81.745f, 1.9f}).GetSpeelableWallCornerPoint(kRight)) << "the wall goes on";
  EXPECT_TRUE(At({81.745f, 4}).HasSpeelableWall(1));
  EXPECT_FALSE(At({81.745f, 4}).HasSpeelableWall(-1));

  const std::vector<WallHold> holds = On(44.5f, 3).TryGetHoldSpeelWallPositions();
  ASSERT_EQ(holds.size(), 1);
  EXPECT_EQ(holds[0].Direction, 1);
  EXPECT_THAT(holds[0].Position, IsNear({43.75f, 2}));
  EXPECT_TRUE(On(47, 3).TryGetHoldSpeelWallPositions().empty());
}

TEST_F(Probes, PlatformsCanBeGrabbedAndDroppedThrough) {
  EXPECT_TRUE(At({54, 2.1f}).CheckHeadCenterSpeelablePlatform());
  EXPECT_FALSE(On(54, 0).CheckHeadCenterSpeelablePlatform());
  EXPECT_TRUE(On(54, 3).GetSpeelablePlatformByFootCenter());
  // The floor is 3 below the platform. Space asks for room, so 2.5 fits and 3.5 does not;
  // CheckDownGround asks for a floor within reach, so 3 finds it and 2 does not.
  EXPECT_TRUE(On(54, 3).CheckDownGroundSpace(2.5f, 1.02f));
  EXPECT_FALSE(On(54, 3).CheckDownGroundSpace(3.5f, 1.02f));
  EXPECT_TRUE(On(54, 3).CheckDownGround(3));
  EXPECT_FALSE(On(54, 3).CheckDownGround(2));
}

TEST_F(Probes, LaddersRopesAndPillarsAreToldApart) {
  EXPECT_TRUE(On(64.5f, 0).CheckSpeelableLadder());
  EXPECT_FALSE(On(64.5f, 0).CheckSpeelableRope());
  EXPECT_FALSE(On(64.5f, 6).CheckSpeelableLadder()) << "on the platform over it";
  EXPECT_TRUE(On(64.5f, 6).CheckDownLadder(1.7f));
  EXPECT_FALSE(On(63, 6).CheckDownLadder(1.7f));
  EXPECT_TRUE(At({-66.5f, 2}).CheckSpeelableRopeByHead());
  EXPECT_TRUE(On(-71.5f, 0).CheckSpeelablePillar());
}

TEST_F(Probes, WaterIsSwumOnceItReachesTheChest) {
  EXPECT_FALSE(At({-56, 0}).OnWaterSwim());
  EXPECT_TRUE(At({-56, -0.8f}).OnWaterSwim());
  // This asks whether the head is still at the surface, not whether it is wet, so it turns false
  // again once the body is deep down.
  EXPECT_TRUE(At({-56, -0.8f}).HeadOnWater());
  EXPECT_FALSE(At({-56, -2}).HeadOnWater());
  EXPECT_EQ(On(-56, -4).GetGroundType(), GroundType::Water);
}

TEST_F(Probes, UnderTurnedGravityAWallIsTheFloor) {
  Puppet& body = At({79, 4});
  Physics::Get().SetGravity({9.81f, 0});
  // Gravity is turned first, then the body by the angle that goes with it, so that its feet point
  // at the wall at 82. From 79 that is 3 units, less 1 for the half height.
  body.Object().SetRotation(WorldGravity::Angle());
  EXPECT_NEAR(body.RayCheckDownGroundDistance(body.BodyCenter()), 2, 0.02f);

  // The velocity is in the body's own frame: its down is now the world's right, so the body lands
  // at x = 82 with its y unchanged.
  body.MoveVelocity = {0, -15};
  Step(15);
  EXPECT_THAT(body.FootPoint(), IsNear({82, 4}));
  EXPECT_TRUE(body.OnAllGround());
  EXPECT_TRUE(body.SeriesCheckHorizontalDownGround(body.Right(), 3, 1));
  EXPECT_FALSE(body.SeriesCheckHorizontalDownGround(body.Right(), 5, 1)) << "the wall's top is now a drop";
  EXPECT_FALSE(body.SeriesCheckHorizontalDownGround(-body.Right(), 4, 1)) << "the old floor is now a wall";
  // Right now points up the wall. The target's y of 5 is above the body's 4, which makes it 1, and
  // its x plays no part.
  EXPECT_EQ(body.GetTargetHorizontalDirection({0, 5}), 1);
}

TEST_F(Probes, PlacesToGoAvoidWallsAndDrops) {
  Puppet& other = Puppet::Show({80, kStanding}, CampType::Partner);
  // The point is 2 units towards the other, 60 + 2 = 62, but from 70.5 that would be over the
  // chasm, so it falls 2 units behind, at 68.5.
  EXPECT_THAT(On(70.5f, 0).GetFollowPoint(other.Object()), IsNear({68.5f, 0.96f}));
  EXPECT_THAT(On(60, 0).GetFollowPoint(other.Object()), IsNear({62, 0.96f}));

  other.MoveTo({81.5f, kStanding});
  other.SetBodyDirection(-1);
  // One unit behind the other's back would be 82.5, inside the wall at 82, so the point in front
  // of it is taken.
  EXPECT_THAT(On(0, 0).GetEnemyBodyBackFollowPoint(other), Optional(IsNear({80.5f, 1})));

  const Vec2 directions[] = {kRight, kLeft};
  // To the right, 39.5 + 4 = 43.5 still fits before the wall at 44. From 69 even the shortest
  // flash, 3, ends over the chasm, so the second direction gives 69 - 5 = 64.
  EXPECT_THAT(On(0, 0).TryGetFlashPoint({39.5f, kStanding}, 3, 6, directions), Optional(IsNear({43.5f, 1})));
  EXPECT_THAT(On(0, 0).TryGetFlashPoint({69, kStanding}, 3, 5, directions), Optional(IsNear({64, 1})));
}

// Of two things that the hero touches, the use key's fallback takes the one that he stands at along the ground: a ball
// at his feet rather than the portal a little aside, whose middle is level with his.
TEST_F(Probes, TheThingUsedIsTheOneNearestAlongTheGround) {
  auto& portal =
      Assets::Get().Load<Template>("Templates/Level/EndPortal.prefab")->Instantiate(nullptr, Vec2{10.3f, 1.01f});
  // In a straight line the portal would win: it is 0.3 from a hero at x = 10, while the ball
  // starts 0.56 below his centre.
  ShowEffect<SoulBallItem>({{10, 0.45f}}, BattleSoulBallType::Guard);
  Step(30);
  const SoulBallItem& ball = *ItemsOut<SoulBallItem>().at(0);
  const auto used = [this](float x) {
    PlaceHero({x, 1.01f});
    Step(3);
    return Hero().GetOperableFunctionObject();
  };
  EXPECT_EQ(used(ball.Position().x), &ball);
  EXPECT_EQ(used(portal.Position().x), portal.Find<IInterActive>());
}

}  // namespace
}  // namespace qv
