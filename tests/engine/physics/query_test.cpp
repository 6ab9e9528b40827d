/*
 * Checks the questions that can be put to the physics between steps: overlaps, casts, filters and
 * casts for a single object, and below them the shape functions Touches and Sweep. Most tests lay
 * out a few colliders, run a table of probes and compare the answers with values worked out by
 * hand from the geometry. Few of them step the world, since a query has to see a change at once.
 * The last test compares Sweep with overlaps on random shapes instead.
 */
#include "engine/core/random.h"
#include "engine/physics/intersection.h"
#include "engine/physics/physics_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsQueries = PhysicsFixture;

TEST_F(PhysicsQueries, OverlapsFollowTheTrueShapes) {
  // The corner at (2, 2) tells true shapes from their bounding boxes. A circle at (2.4, 2.4) is
  // 0.57 away from it and misses with radius 0.5; from (2.3, 2.3) it is 0.42 and hits. A capsule
  // wider than it is long becomes a circle of half its width, so the squat one reaches down to
  // 1.9. A negative size counts like a positive one, a box of no size acts as a point, and NaN
  // overlaps nothing.
  AddBox("Ground", {{0, 0}, {2, 2}});
  const struct {
    const char* What;
    Shape Probe;
    bool Overlaps;
  } cases[] = {
      {"point inside", Shape::Point({1, 1.999f}), true},
      {"point just outside", Shape::Point({1, 2.004f}), false},
      {"circle off the corner", Shape::Circle({2.4f, 2.4f}, 0.5f), false},
      {"circle on the corner", Shape::Circle({2.3f, 2.3f}, 0.5f), true},
      {"circle around it", Shape::Circle({1, 1}, 50), true},
      {"upright capsule", Shape::Capsule({2.8f, 1}, {0.5f, 2}), false},
      {"turned capsule", Shape::Capsule({2.8f, 1}, {0.5f, 2}, CapsuleDirection::Vertical, 90), true},
      {"lying capsule", Shape::Capsule({2.8f, 1}, {2, 0.5f}, CapsuleDirection::Horizontal), true},
      {"squat capsule is a circle", Shape::Capsule({1, 2.9f}, {2, 0.2f}), true},
      {"box pointing at the corner", Shape::Box({2.5f, 2.5f}, {2, 0.1f}, 45), true},
      {"box across the corner", Shape::Box({2.5f, 2.5f}, {2, 0.1f}, -45), false},
      {"box of no size", Shape::Box({1, 1}, {0, 0}), true},
      {"box of negative height", Shape::Box({1, 2.4f}, {1, -1}), true},
      {"nowhere", Shape::Circle({NAN, 1}, 1), false},
  };
  for (const auto& c : cases) EXPECT_EQ(m_physics.Overlaps(c.Probe, m_allGround), c.Overlaps) << c.What;
}

TEST_F(PhysicsQueries, CastsStopAtTheSurface) {
  // The floor's top is at y = 0 and ends at x = 40. Directions may have any length, as distances
  // are in world units: (0, -9.81) still gives 5. The slanting circle has to sink by 3 and sinks 3
  // / 5 per unit of way, hence 5. The circle at the corner is 0.3 beside it, so its centre stops
  // 0.4 above and the way is 4.6.
  BoxCollider& floor = AddFloor();
  const struct {
    const char* What;
    Shape Probe;
    Vec2 Direction;
    float Length;
    std::optional<float> Distance;
  } cases[] = {
      {"ray along gravity", Shape::Point({3, 5}), {0, -9.81f}, kUnlimited, 5},
      {"ray too short", Shape::Point({3, 5}), kDown, 4.99f, {}},
      {"shallow ray", Shape::Point({0, 0.1f}), {1, -0.01f}, INFINITY, 10.0005f},
      {"circle", Shape::Circle({3, 5}, 0.25f), kDown, 2147483648.f, 4.75f},
      {"slanting circle", Shape::Circle({0, 3.5f}, 0.5f), {4, -3}, 10, 5},
      {"circle onto the corner", Shape::Circle({40.3f, 5}, 0.5f), kDown, 10, 4.6f},
      {"capsule", Shape::Capsule({3, 5}, kHeroSize), kDown, 10, 4},
      {"box", Shape::Box({3, 5}, {1, 1}), kDown, kUnlimited, 4.5f},
      {"box on its corner", Shape::Box({3, 5}, {1, 1}, 45), kDown, 10, 5 - std::sqrt(0.5f)},
      {"box of no size", Shape::Box({3, 5}, {0, 0}), kDown, 10, 5},
      {"ray from inside", Shape::Point({3, -0.5f}), kUp, 10, 0},
      {"circle from inside", Shape::Circle({3, 0.2f}, 0.25f), kUp, 10, 0},
      {"no direction, inside", Shape::Point({3, -0.5f}), {}, 10, 0},
      {"no direction, outside", Shape::Circle({3, 1}, 0.25f), {}, kUnlimited, {}},
      {"ray into the surface it is on", Shape::Point({3, 0}), kDown, 1, 0},
      {"ray leaving the surface", Shape::Point({3, -0.0001f}), {1, 1}, 10, {}},
      {"ray along the surface", Shape::Point({-50, 0}), kRight, 100, {}},
      {"capsule sliding on the surface", Shape::Capsule({3, 1}, kHeroSize), kRight, 10, {}},
      {"capsule sliding onto the surface", Shape::Capsule({-41, 0.9995f}, kHeroSize), kRight, 10, {}},
      {"capsule pressed on the surface", Shape::Capsule({3, 1}, kHeroSize), kDown, 10, 0},
  };
  // A cast that begins in contact reports distance 0 if it starts inside or moves into the
  // surface, and no hit if it moves along the surface or away from it. Thus a character can slide
  // over a floor that it rests on. Without a direction the cast only tells whether the start
  // overlaps.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::optional<CastHit> hit = m_physics.Cast(c.Probe, c.Direction, c.Length, m_allGround);
    EXPECT_EQ(hit.has_value(), c.Distance.has_value());
    if (!hit || !c.Distance) continue;
    EXPECT_EQ(hit->Target, &floor);
    EXPECT_NEAR(hit->Distance, *c.Distance, 0.001f);
    // The point and normal of a hit at distance 0 are left unchecked.
    if (hit->Distance == 0) continue;
    EXPECT_NEAR(hit->Point.y, 0, 0.001f);
    // The corner case has the flattest normal, (0.6, 0.8), which sets this limit.
    EXPECT_GT(hit->Normal.y, 0.79f);
  }
}

TEST_F(PhysicsQueries, AllHitsComeNearestFirstAndOncePerCollider) {
  BoxCollider& far = AddBox("Ground", {{9, -1}, {10, 1}});
  CapsuleCollider& enemy = AddCharacter({5, 0}, 0, "Enemy");
  BoxCollider& water = AddTrigger("Water", {{-1, -1}, {1, 1}});
  // The list starts with seven entries, so the cast has to replace what it is given and not append
  // to it.
  CastHitList hits(7);
  m_physics.CastAll(Shape::Capsule({}, kHeroSize), kRight, kUnlimited, LayerMask::All(), hits);
  // The water comes first because the cast starts inside it. The colliders were added in another
  // order, so this one can only come from the distances.
  EXPECT_THAT(hits, ElementsAre(testing::Field(&CastHit::Target, &water), testing::Field(&CastHit::Target, &enemy),
                                testing::Field(&CastHit::Target, &far)));

  const auto hit = m_physics.Raycast({0, 0.9f}, kRight, kUnlimited, ContactFilter());
  ASSERT_TRUE(hit);
  // The default filter leaves out the water, a trigger. The ray passes 0.15 above the centre of
  // the enemy's upper cap, whose radius is 0.25, so it meets the cap 0.2 before x = 5, with the
  // normal (-0.2, 0.15) / 0.25.
  EXPECT_THAT(hit->Point, IsNear(Vec2(4.8f, 0.9f), 0.001f));
  EXPECT_THAT(hit->Normal, IsNear(Vec2(-0.8f, 0.6f), 0.005f));
}

TEST_F(PhysicsQueries, FiltersChooseLayersAndTriggers) {
  BoxCollider& trigger = AddTrigger("Enemy", {{0, 0}, {1, 1}});
  BoxCollider& solid = AddBox("Enemy", {{0, 0}, {1, 1}});
  BoxCollider& ground = AddBox("Ground", {{0, 0}, {1, 1}});
  const Shape probe = Shape::Point({0.5f, 0.5f});
  // A bare layer mask lets triggers through, the default filter takes solid colliders of every
  // layer, and an empty mask matches nothing. A collider that asks for its own overlaps does not
  // find itself.
  EXPECT_THAT(m_physics.OverlapAll(probe, LayerMask{"Enemy"}), ElementsAre(&trigger, &solid));
  EXPECT_THAT(m_physics.OverlapAll(probe, ContactFilter()), ElementsAre(&solid, &ground));
  EXPECT_THAT(m_physics.OverlapAll(probe, LayerMask()), IsEmpty());
  EXPECT_THAT(solid.Overlapping(LayerMask::All()), ElementsAre(&trigger, &ground));
  EXPECT_EQ(m_physics.Overlap(probe, LayerMask::All()), &trigger);
}

// A character is looked for among its own colliders, wherever they are and whatever stands between.
TEST_F(PhysicsQueries, CastsForOneObjectMeetOnlyTheCollidersItHolds) {
  // Along y = 0 stand the blocker at 2, the holder at 5, its area at 8 and the shot at 10. The
  // area has no body, so its collider counts as the holder's; the shot has one and counts for
  // itself.
  SceneObject& blocker = AddCharacter({2, 0}, 0, "Enemy").Object();
  SceneObject& holder = AddCharacter({5, 0}, 0, "Enemy").Object();
  BoxCollider& area = AddCollider<BoxCollider>("EnemySensor", {8, 0}, &holder);
  area.SetTrigger(true);
  SceneObject& shot = AddCollider<BoxCollider>("Attack", {10, 0}, &holder).Object();
  shot.Add<RigidBody>().GravityScale = 0;
  const auto meets = [&](float from, float length, const ContactFilter& filter, const SceneObject& object) {
    return m_physics.CastMeets(Shape::Point({from, 0}), kRight, length, filter, object);
  };
  const struct {
    const char* What;
    float From;
    float Length;
    ContactFilter Filter;
    const SceneObject& Object;
    bool Meets;
  } cases[] = {
      {"its body, past another", 0, 10, LayerMask::All(), holder, true},
      {"the other alone, short of it", 0, 4, LayerMask::All(), holder, false},
      {"its area beyond its body", 6, 10, LayerMask::All(), holder, true},
      {"its area, without triggers", 6, 10, ContactFilter(), holder, false},
      {"not its layer", 0, 10, LayerMask{"Ground"}, holder, false},
      {"the one in the way", 0, 10, LayerMask::All(), blocker, true},
      {"a child that the body carries", 6, 10, LayerMask::All(), area.Object(), false},
      {"a child with a body of its own", 9, 10, LayerMask::All(), shot, true},
      {"the parent of a child with a body of its own", 9, 10, LayerMask::All(), holder, false},
  };
  for (const auto& c : cases) EXPECT_EQ(meets(c.From, c.Length, c.Filter, c.Object), c.Meets) << c.What;

  // Without the holder's body the area's collider belongs to its own object again, and the holder
  // keeps only its capsule. Enabling the body gathers them once more.
  holder.Get<RigidBody>().SetEnabled(false);
  EXPECT_TRUE(meets(6, 10, LayerMask::All(), area.Object()));
  EXPECT_FALSE(meets(6, 10, LayerMask::All(), holder));
  EXPECT_TRUE(meets(0, 10, LayerMask::All(), holder));
  holder.Get<RigidBody>().SetEnabled(true);
  EXPECT_TRUE(meets(6, 10, LayerMask::All(), holder));
  // The new parent's body takes the collider over, although the area stays where it is in the
  // world.
  area.Object().SetParent(&blocker);
  EXPECT_FALSE(meets(6, 10, LayerMask::All(), holder));
  EXPECT_TRUE(meets(6, 10, LayerMask::All(), blocker));
  // The area goes with its new parent; the holder and the shot must be found as before.
  blocker.Destroy();
  Step();
  EXPECT_TRUE(meets(0, 10, LayerMask::All(), holder));
  EXPECT_TRUE(meets(9, 10, LayerMask::All(), shot));
}

TEST_F(PhysicsQueries, EveryChangeIsSeenWithoutAStep) {
  SceneObject& parent = SceneObject::Create("Parent");
  auto& box = AddCollider<BoxCollider>("Ground", {}, &parent);
  const auto isAt = [&](Vec2 point) {
    return m_physics.Overlaps(Shape::Point(point), ContactFilter::SolidOnly(m_allGround));
  };
  EXPECT_TRUE(isAt({0, 0}));
  parent.SetPosition({20, 0});
  EXPECT_TRUE(isAt({20, 0}) && !isAt({0, 0}));
  box.SetSize({6, 1});
  box.SetOffset({3, 0});
  // The box is 6 wide and its offset is 3, so it reaches from the parent's x = 20 to 26. Turning
  // the parent mirrors it to 14 up to 20.
  EXPECT_TRUE(isAt({25.5f, 0}));
  parent.SetTurned(true);
  EXPECT_TRUE(isAt({14.5f, 0}) && !isAt({25.5f, 0}));
  parent.SetRotation(90);
  parent.SetLocalScale({2, 1});
  // The mirrored box points along -x, which a rotation by 90 degrees turns to -y, and the scale
  // doubles its length from 6 to 12.
  EXPECT_EQ(box.Bounds(), (Rect{{19.5f, -12}, {20.5f, 0}}));

  // Each way must work in both directions. The last two take the box out of the filter, not out of
  // the world: isAt accepts solid colliders on the ground layers only.
  const std::function<void(bool)> waysToHide[] = {
      [&](bool hide) { box.SetEnabled(!hide); },
      [&](bool hide) { parent.SetActive(!hide); },
      [&](bool hide) { box.SetTrigger(hide); },
      [&](bool hide) { box.Object().SetLayer(hide ? "Water" : "Ground"); },
  };
  for (const auto& setHidden : waysToHide) {
    setHidden(true);
    EXPECT_FALSE(isAt({20, -11}));
    setHidden(false);
    EXPECT_TRUE(isAt({20, -11}));
  }
  parent.Destroy();
  // Destroy takes the collider out of queries at once, without waiting for a step.
  EXPECT_FALSE(isAt({20, -11}));
}

TEST_F(PhysicsQueries, ConcavePolygonKeepsItsHollowWhenMirrored) {
  auto& hook = AddCollider<PolygonCollider>("Ground", {});
  // An L with a low arm up to y = 1 and an upright from x = 2 to 3. It includes a point on a
  // straight edge and a repeated one, and neither may spoil the shape.
  hook.SetPoints({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 3}, {2, 3}, {3, 3}, {3, 0}});
  for (const float facing : {1.f, -1.f}) {
    // Scaling by -1 also reverses the order in which the points run around the outline.
    hook.Object().SetLocalScale({facing, 1});
    // The circle floats in the hollow, 0.5 from both arms with a radius of 0.4. A convex hull
    // around the points would touch it.
    EXPECT_FALSE(m_physics.Overlaps(Shape::Circle({1.5f * facing, 1.5f}, 0.4f), m_allGround));
    EXPECT_TRUE(m_physics.Overlaps(Shape::Point({2.5f * facing, 2.9f}), m_allGround));
    const CastHitList hits = m_physics.RaycastAll({1.5f * facing, 5}, kDown, 10, m_allGround);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].Distance, 4, 0.001f);
  }
}

TEST_F(PhysicsQueries, CollidersWithoutSizeOrPlaceAreHarmless) {
  AddFloor();
  // No scale, no valid place, an infinite speed, a sliver, a polygon without points and a box
  // without height: the steps have to get through them all without logging an error, which the
  // fixture checks at the end.
  AddCharacter({0, 1}).Object().SetLocalScale({0, 0});
  AddCharacter({NAN, 1}).Body()->Velocity = {INFINITY, 0};
  AddCollider<PolygonCollider>("Ground", {}).SetPoints({{0, 0}, {1, 0}, {2, 0.001f}});
  AddCollider<PolygonCollider>("Ground", {});
  BoxCollider& spike = AddBox("Ground", {{4, 2}, {6, 2}});
  Step(50);
  // The box without height still stops a ray, at y = 2, before the floor does.
  EXPECT_EQ(m_physics.Raycast({5, 5}, kDown, 10, m_allGround).value().Target, &spike);
}

TEST(ShapeTouches, RoundShapesMeetWhereTheirCoresComeWithinBothRadii) {
  // Its core is a line reaching 0.75 up and down from the centre, with a radius of 0.25 around it.
  // A circle of radius 0.25 above it therefore touches up to 1.25 from the centre: 1.2 does, 1.3
  // does not. Beside it, radii of 0.25 and 0.245 fall short of a distance of 0.5, and two of 0.25
  // just meet.
  const Shape upright = Shape::Capsule({400, -150}, {0.5f, 2});
  const struct {
    const char* What;
    Shape Other;
    bool Touches;
  } cases[] = {
      {"lying capsule across its middle", Shape::Capsule({400, -150}, {6, 0.5f}, CapsuleDirection::Horizontal), true},
      {"turned capsule crossing it", Shape::Capsule({400, -150}, {0.5f, 6}, CapsuleDirection::Vertical, 60), true},
      {"capsule beside it, a hair apart", Shape::Capsule({400.5f, -150}, {0.49f, 2}), false},
      {"capsule beside it, resting on it", Shape::Capsule({400.5f, -150}, {0.5f, 2}), true},
      {"circle on its top", Shape::Circle({400, -148.8f}, 0.25f), true},
      {"circle clear of its top", Shape::Circle({400, -148.7f}, 0.25f), false},
      {"point inside", Shape::Point({400.2f, -150.7f}), true},
      {"point just outside", Shape::Point({400.26f, -150}), false},
      {"circle far away", Shape::Circle({0, 0}, 1), false},
  };
  for (const auto& c : cases) {
    // Both orders are asked, since the answer must not depend on which shape comes first.
    EXPECT_EQ(Touches(upright, c.Other), c.Touches) << c.What;
    EXPECT_EQ(Touches(c.Other, upright), c.Touches) << c.What;
  }
}

Shape RandomShape(Vec2 center) {
  const Vec2 size{Random::Range(0.1f, 3.f), Random::Range(0.1f, 3.f)};
  const float angle = Random::Range(0.f, 360.f);
  switch (Random::Range(0, 3)) {
    case 0: return Shape::Circle(center, size.x / 2);
    case 1: return Shape::Box(center, size, angle);
    default: return Shape::Capsule(center, size, CapsuleDirection::Vertical, angle);
  }
}

TEST(ShapeSweep, AgreesWithOverlapsAlongTheWayFarFromTheOrigin) {
  constexpr Vec2 kFarAway{400, -150};
  // A fixed seed gives the same shapes in every run, so a failing round can be repeated.
  Random::Seed(5);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    const Shape target = RandomShape(kFarAway);
    const float bearing = Random::Range(0.f, 360.f);
    // No shape reaches further than half the diagonal of a 3 by 3 box, about 2.12, so two of them
    // 5 apart never overlap at the start.
    const Vec2 start = kFarAway - DirectionOf(bearing) * 5.f;
    const Shape moving = RandomShape(start);
    const Vec2 direction = DirectionOf(bearing + Random::Range(-30.f, 30.f));
    const auto touchesAfter = [&](const Shape& shape, float way) {
      return Touches(shape.Transformed({.Origin = direction * way}), target);
    };

    const std::optional<Impact> impact = Sweep(moving, direction, 10, target);
    // Having no impact is a valid result: 30 degrees off course, the mover passes 2.5 beside the
    // target's centre.
    if (impact) {
      EXPECT_TRUE(touchesAfter(moving, impact->Distance));
      EXPECT_TRUE(Touches(Shape::Circle(impact->Point, 0.002f), target));
      EXPECT_LT(Dot(impact->Normal, direction), 0);
    }
    // Walks up to the impact, or the whole 10 if there was none, in strides of 0.05. A sweep
    // without direction or length reports only whether the shapes overlap there, so a hit would
    // mean that the long sweep had found the target too late or missed it.
    for (float way = 0; way < (impact ? impact->Distance : 10); way += 0.05f) {
      const bool hasSunkIn = Sweep(moving.Transformed({.Origin = direction * way}), {}, 0, target).has_value();
      ASSERT_FALSE(hasSunkIn) << way;
    }
  }
}

}  // namespace
}  // namespace qv
