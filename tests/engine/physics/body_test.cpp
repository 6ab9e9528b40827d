/*
 * Checks how bodies move once the world runs: where they come to rest, how walls and one-way
 * platforms act on them, and what forces, parents and reuse leave behind. A test builds its scene
 * with the fixture's helpers, advances it with Step or with Drive, which rewrites the velocity
 * before each step, and then compares positions. Characters are 2 high and placed by their centre,
 * so one standing on a surface at y = 3 is expected at y = 4. The last test needs no world and
 * checks only how settings are parsed.
 */
#include "engine/physics/physics_fixture.h"
#include "engine/scene/object_tree.h"

namespace qv {
namespace {

class PhysicsBodies : public PhysicsFixture {
 protected:
  // The characters' ground probe: something touches the foot but not the straight part of the body.
  bool IsOnGround(const Collider& character) {
    // The foot circle ends at the capsule's bottom, 0.75 + 0.25 = 1 below the centre. The box is
    // as wide as the capsule and reaches 0.79 down, just past the straight part. A wall at the
    // side touches both and is struck out; a floor touches the foot alone.
    const SceneObject& object = character.Object();
    const Shape foot = Shape::Circle(character.Center() - object.Up() * 0.75f, 0.25f);
    const ColliderList atSide =
        m_physics.OverlapAll(Shape::Box(character.Center(), {0.5f, 1.58f}, object.Rotation()), m_allGround);
    return std::ranges::any_of(m_physics.OverlapAll(foot, m_allGround), [&](const Ref<Collider>& collider) {
      return std::ranges::find(atSide, collider) == atSide.end();
    });
  }

  // Its top is at y = 3.
  static BoxCollider& AddPlatform() { return AddBox("Platform", {{-3, 2.8f}, {3, 3}}); }
};

TEST_F(PhysicsBodies, RestingCapsuleOverlapsTheFloorAndLiftedItDoesNot) {
  AddBox("Ground", {{-500, -1}, {500, 0}});
  for (float height = 1; height < 12; height += 0.137f) {
    SCOPED_TRACE(height);
    // x grows with the height, from 40 to almost 480, so the resting gap must also hold where
    // floats are coarser.
    CapsuleCollider& hero = AddCharacter({height * 40, height});
    Step(110);
    // At rest a gap of about 0.0075 remains. It still counts as an overlap, but 0.01 more does
    // not.
    EXPECT_NEAR(hero.Position().y, 1.0075f, 0.003f);
    EXPECT_TRUE(IsOnGround(hero));
    EXPECT_FALSE(m_physics.Overlaps(Shape::Capsule(hero.Position() + kUp * 0.01f, kHeroSize), m_allGround));
    hero.Object().Destroy();
  }
}

TEST_F(PhysicsBodies, WallIsNeitherGroundNorCeiling) {
  AddFloor();
  AddBox("Ground", {{2, 0}, {3, 20}});
  CapsuleCollider& hero = AddCharacter({0, 10}, 0);
  for (int i = 0; i < 40; ++i) {
    // Each step sinks it by 5 * 0.02 = 0.1, so 40 steps lead from 10 to 6 if pressing against the
    // wall costs no speed.
    Drive(hero, {6.8f, -5}, 1);
    EXPECT_FALSE(IsOnGround(hero)) << i;
  }
  EXPECT_NEAR(hero.Position().y, 6, 0.11f) << "the wall has no friction";
  EXPECT_TRUE(m_physics.Overlaps(Shape::Circle(hero.Center() + kUp * 0.75f, 0.25f), m_allGround)) << "head at the wall";

  Drive(hero, {15, -15}, 25);
  EXPECT_TRUE(IsOnGround(hero));
  // The box is 0.49 wide, a little less than the capsule, so on its way up it misses the wall that
  // the hero leans on.
  EXPECT_FALSE(m_physics.Cast(Shape::Box(hero.Center(), {0.49f, 0.49f}), kUp, kUnlimited, m_allGround));
  EXPECT_FALSE(m_physics.Cast(Shape::Capsule(hero.Center(), kHeroSize), kLeft, 5, m_allGround));
  EXPECT_TRUE(m_physics.Cast(Shape::Capsule(hero.Center(), kHeroSize), kRight, 0.1f, m_allGround));
}

TEST_F(PhysicsBodies, RunningAcrossSeamsStaysOnTheGround) {
  for (float x = -1; x < 40; ++x) AddBox(x < 20 ? "Ground" : "Platform", {{x, -0.2f}, {x + 1, 0}});
  for (const float speed : {2.5f, 6.8f, 15.f}) {
    for (const float gap : {0.f, 0.005f}) {
      CapsuleCollider& hero = AddCharacter({0, 1 + gap}, 0);
      while (hero.Position().x < 38) {
        Drive(hero, {speed, 0}, 1);
        // Nothing pulls the hero down here, so even the gap of 0.005 has to count as ground. The
        // ASSERTs also end the loop for a hero stuck on a seam, which would never reach 38.
        ASSERT_TRUE(IsOnGround(hero)) << speed << " at " << hero.Position().x;
        ASSERT_NEAR(hero.Body()->Velocity.x, speed, 0.01f);
      }
    }
  }
}

TEST_F(PhysicsBodies, SlidingAlongAWallCatchesOnNoSeam) {
  for (float y = 0; y < 12; ++y) AddBox("Ground", {{2, y}, {3, y + 1}});
  for (const float speed : {-9.3f, -2.1f, 3.7f}) {
    // The starts span 0.2, more than the 0.186 that the fastest slide covers in one step, so the
    // steps end at many different offsets from the seams.
    for (float start = 6; start < 6.2f; start += 0.004f) {
      CapsuleCollider& hero = AddCharacter({1.7f, start}, 0);
      Drive(hero, {6.8f, speed}, 25);
      ASSERT_NEAR(hero.Position().y, start + speed / 2, 0.25f) << speed << " from " << start;
      hero.Object().Destroy();
    }
  }
}

TEST_F(PhysicsBodies, FastestBodyPassesThroughNothing) {
  AddPlatform();
  AddBox("Ground", {{20, -50}, {20.1f, 50}});
  // At 91 a step covers 1.82, while the platform is 0.2 thick and the wall 0.1. Shifting the start
  // through one such stretch varies where an unchecked step would end: before, inside or beyond
  // the obstacle.
  for (float start = 0; start < 1.82f; start += 0.13f) {
    CapsuleCollider& diver = AddCharacter({0, 10 + start}, 0);
    Drive(diver, {0, -91}, 1);
    EXPECT_NEAR(diver.Position().y, 10 + start - 1.82f, 0.001f);
    Drive(diver, {0, -91}, 10);
    EXPECT_NEAR(diver.Position().y, 4, 0.011f);
    diver.Object().SetPosition({10 + start, 0});
    Drive(diver, {91, 0}, 10);
    EXPECT_NEAR(diver.Position().x, 19.75f, 0.011f);
  }
}

TEST_F(PhysicsBodies, PlatformHoldsOnlyFromAbove) {
  AddFloor();
  AddPlatform();
  // EndsOn is the height of the surface below the feet. With a gravity of 9.81 a jump at 9 lifts
  // the feet to about 4.1, clear of the top at 3, but one at 6 only to about 1.8, so that body
  // falls back to the floor.
  const struct {
    const char* What;
    Vec2 Start;
    Vec2 Velocity;
    LayerId Layer;
    float EndsOn;
  } cases[] = {
      {"dropped on it", {0, 6}, {}, "Enemy", 3},
      {"jumps through it", {0, 1.01f}, {0, 9}, "Player", 3},
      {"only the head gets through", {0, 1.01f}, {0, 6}, "Player", 0},
      {"starts with it at the waist", {0, 3}, {}, "Player", 0},
      {"starts with the feet in it", {0, 3.85f}, {}, "Player", 3},
      {"comes from the side", {-3.5f, 3.3f}, {6, 0}, "Player", 0},
      {"ignores platforms", {0, 6}, {}, "PlayerIgnorePlatform", 0},
  };
  for (const auto& c : cases) {
    // Bodies of earlier cases stay in the world, so the cases also depend on characters not
    // blocking each other.
    CapsuleCollider& body = AddCharacter(c.Start, 1, c.Layer);
    body.Body()->Velocity = c.Velocity;
    Step(120);
    EXPECT_NEAR(body.Position().y, c.EndsOn + 1, 0.011f) << c.What;
    EXPECT_NEAR(body.Body()->Velocity.x, c.Velocity.x, 0.01f) << c.What;
  }
}

TEST_F(PhysicsBodies, HeroDropsThroughAPlatformOnItsSecondCollider) {
  AddFloor();
  AddPlatform();
  CapsuleCollider& hero = AddCharacter({0, 4.1f});
  auto& passing = AddCollider<CapsuleCollider>("PlayerIgnorePlatform", hero.Position(), &hero.Object());
  passing.SetSize(kHeroSize);
  passing.SetEnabled(false);
  Step(20);
  // Both colliders belong to one body. As a trigger the main one no longer holds it up, and the
  // second ignores the platform but still stops at the floor. Switching both before the next step
  // leaves no step without a solid collider.
  hero.SetTrigger(true);
  passing.SetEnabled(true);
  Step(80);
  EXPECT_NEAR(hero.Position().y, 1, 0.011f);
}

TEST_F(PhysicsBodies, TurnedGravityTurnsFloorsAndPlatforms) {
  AddBox("Platform", {{7, -0.1f}, {13, 0.1f}}).Object().SetRotation(90);
  CapsuleCollider& hero = AddCharacter({5, 0});
  m_physics.SetGravity({9.81f, 0});
  hero.Object().SetRotation(90);
  Step(80);
  // Turned by 90 degrees, the platform's upper face lies at x = 9.9, and the hero's centre stays 1
  // before it.
  EXPECT_THAT(hero.Position(), IsNear(Vec2(8.9f, 0), 0.011f));
  EXPECT_TRUE(IsOnGround(hero));
  EXPECT_EQ(hero.Object().Rotation(), 90);
}

TEST_F(PhysicsBodies, NothingStandsOnACharacter) {
  AddFloor();
  const std::array fallers{&AddCharacter({0, 1.1f}, 1, "Enemy"), &AddCharacter({0, 4}, 1, "Enemy"),
                           &AddCharacter({0, 7}), &AddCharacter({0, 10}, 1, "Debris")};
  Step(100);
  // All four end in the same place, one inside the other.
  for (const Collider* faller : fallers) EXPECT_THAT(faller->Position(), IsNear(Vec2(0, 1), 0.011f));
}

TEST_F(PhysicsBodies, ForcesAddUpAndLastOneStep) {
  auto& ball = AddCollider<CircleCollider>("Attack", {});
  ball.SetTrigger(true);
  auto& body = ball.Object().Add<RigidBody>();
  body.GravityScale = 0;
  body.Mass = 2;
  body.AngularDrag = 0;
  body.AngularVelocity = 100;
  body.AddForce({600, 0});
  body.AddForce({400, 0});
  Step(5);
  // (600 + 400) / 2 * 0.02 = 10. Forces that lasted all five steps would give 50.
  EXPECT_THAT(body.Velocity, IsNear(Vec2(10, 0), 0.001f));
  EXPECT_NEAR(ball.Object().Rotation(), 10, 0.01f);

  body.LinearDrag = 5;
  Step();
  // Drag divides the velocity by 1 + 5 * 0.02 in a step.
  EXPECT_NEAR(body.Velocity.x, 10 / 1.1f, 0.001f);
}

TEST_F(PhysicsBodies, ThrownPiecesTumbleBounceAndComeToRest) {
  AddFloor();
  auto& chip = AddCollider<PolygonCollider>("Debris", {0, 2});
  chip.SetPoints({{-0.2f, -0.1f}, {0.2f, -0.1f}, {0.2f, 0.1f}, {-0.2f, 0.1f}});
  chip.Object().SetRotation(30);
  chip.Object().Add<RigidBody>().Velocity = {3, 0};
  auto& ball = AddCollider<CircleCollider>("Prop", {-5, 2}).Object().Add<RigidBody>();
  ball.Bounciness = 0.5f;
  Step(32);
  EXPECT_GT(ball.Velocity.y, 1.5f);
  Step(200);
  EXPECT_THAT(chip.Body()->Velocity, IsNear(Vec2(), 0.01f));
  // The remainder is the angle to the nearest quarter turn, so the chip may lie on any of its
  // sides: 179 degrees gives -1.
  EXPECT_NEAR(std::remainder(chip.Object().Rotation(), 90), 0, 1.5f);
  EXPECT_NEAR(chip.Bounds().Min.y, 0.015f, 0.01f);
}

TEST_F(PhysicsBodies, MovingParentCarriesItsRider) {
  SceneObject& platform = AddPlatform().Object();
  CapsuleCollider& hero = AddCharacter({0, 4.005f});
  hero.Object().SetParent(&platform);
  // The moves add up to (0, -5), and the hero's own 0.5 adds 100 * 0.01 = 1 in x. The second move
  // sinks 0.2 a step, and the rider must not lose the ground.
  for (const Vec2& move : {Vec2(0.2f, 0.1f), Vec2(-0.2f, -0.2f)}) {
    for (int i = 0; i < 50; ++i) {
      platform.Translate(move);
      Drive(hero, {0.5f, 0}, 1);
      ASSERT_TRUE(IsOnGround(hero));
    }
  }
  EXPECT_THAT(hero.Position(), IsNear(Vec2(1, -1), 0.011f));
}

TEST_F(PhysicsBodies, MovePositionLeavesNoVelocity) {
  auto& body = SceneObject::Create("Ball").Add<RigidBody>();
  body.Type = BodyType::Kinematic;
  body.MovePosition({0.3f, 0.1f});
  Step(3);
  EXPECT_THAT(body.Position(), IsNear(Vec2(0.3f, 0.1f), 0.0001f));
}

TEST_F(PhysicsBodies, ReusedBodyStartsAfresh) {
  AddFloor();
  CapsuleCollider& hero = AddCharacter({0, 5});
  Drive(hero, {5, 0}, 2);
  hero.Body()->AddForce({500, 0});
  hero.Object().SetActive(false);
  Step();
  hero.Object().SetPosition({10, 2});
  hero.Object().SetActive(true);
  Step(50);
  // A velocity of 5 left over from before would carry the hero 5 further in these 50 steps, as it
  // has no friction.
  EXPECT_THAT(hero.Position(), IsNear(Vec2(10, 1), 0.011f));
}

TEST_F(PhysicsBodies, DrawnPositionAdvancesEvenlyAtSixtyFrames) {
  CapsuleCollider& hero = AddCharacter({}, 0);
  Drive(hero, {6, 0}, 2);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = hero.Object().DrawPosition().x;
    m_world.RunFrame(1 / 60.f);
    // Frames are shorter than the steps of 0.02, so a sixth of them run no step. Undrawn between
    // steps, the hero would jump by 0.12 or stand still instead of moving 6 / 60 = 0.1.
    EXPECT_NEAR(hero.Object().DrawPosition().x - before, 0.1f, 0.001f) << frame;
  }
}

TEST_F(PhysicsBodies, TemplateGivesABodyItsColliders) {
  RegisterPhysicsComponents();
  const Template sled(Json::Parse(R"({
    "layer": "Prop",
    "components": {"RigidBody": {"Type": "Dynamic", "FreezeRotation": true}},
    "children": [{"name": "Runner", "position": [0, -1], "components": {
      "CapsuleCollider": {"Size": [2, 0.5], "Direction": "Horizontal", "Offset": [0, -0.25]},
      "CircleCollider": {"Radius": 3, "IsTrigger": true}}}]
  })"));
  AddFloor();
  const SceneObject& object = sled.Instantiate(nullptr, Vec2(0, 3));
  Step(60);
  // The capsule's underside is 1 + 0.25 + 0.25 = 1.5 below the root. If the trigger circle held
  // the sled up too, it would rest at 4.
  EXPECT_NEAR(object.Position().y, 1.5f, 0.011f);
}

TEST(PhysicsSettings, MisspeltLayerIsAnErrorWithItsPlace) {
  // "Ground" is only referred to and has no entry of its own in Layers, which is what makes it an
  // error.
  const Json json = Json::Parse(R"({"Layers": {"Player": {"Collides": ["Ground"]}}})", "physics.json");
  EXPECT_THAT([&] { PhysicsSettings{json}; },
              testing::ThrowsMessage<DataError>(testing::ContainsRegex("physics.json:1.*Ground")));
}

}  // namespace
}  // namespace qv
