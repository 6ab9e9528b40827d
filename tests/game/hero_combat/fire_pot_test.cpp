// Where the fire pot burns: on the dry floor that it comes down on, whatever stands in its way.
#include "engine/physics/collider.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/hero_combat/sparring_fixture.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

class FirePot : public Sparring {
 protected:
  static constexpr float kLedgeHeight = 3;

  void SetUp() override {
    Sparring::SetUp();
    GiveHero(HeroSkillType::ThrowFire);
  }
  // From his feet there, facing that way; the wait of the last throw is let run out first.
  void ThrowFrom(float x, float facing) {
    StepSeconds(MyGameEntry::MyDataTable->GetHeroSkillCDTime(HeroSkillType::ThrowFire));
    StandAt(x);
    Hero().SetBodyDirection(facing);
    Tap(Key::U);
  }
  static Rect Burning(const GroundFireAttackItem& fire) {
    return fire.Object().FindInChildren<BoxCollider>()->Bounds();
  }
};

// Thrown at the ledge's face from every distance, up against it and far enough for the pot to fly on to its top: the
// pot that meets the face falls to its foot, and the fire burns on the floor before it, out of the rock, and hurts what
// stands at the wall's foot; or on the ledge, and hurts what stands there.
TEST_F(FirePot, AtEveryDistanceFromAWallItBurnsOnTheFloorBeforeItAndHurtsWhatStandsThere) {
  const ContactFilter rock = ContactFilter::SolidOnly(LayerMask{"Ground"});
  for (float distance = 0.45f; distance <= 6; distance += 0.25f) {
    SCOPED_TRACE(fmt::format("{:.2f} from the ledge's face", distance));
    ThrowFrom(kLedgeStart - distance, 1);
    ASSERT_TRUE(PlayUntil([] { return !ItemsOut<GroundFireAttackItem>().empty(); }));
    const Rect fire = Burning(*ItemsOut<GroundFireAttackItem>().front());
    const bool isOnTheLedge = fire.Min.y > kLedgeHeight / 2;
    const float floor = isOnTheLedge ? kLedgeHeight : 0;
    EXPECT_NEAR(fire.Min.y, floor + 0.2f, 0.15f) << "on a floor";
    EXPECT_TRUE(isOnTheLedge ? fire.Min.x >= kLedgeStart - 0.01f : fire.Max.x <= kLedgeStart + 0.01f)
        << fmt::format("it burns from {:.2f} to {:.2f}", fire.Min.x, fire.Max.x);
    EXPECT_GE(fire.Size().x, 0.5f);
    EXPECT_FALSE(Physics::Get().Overlaps(Shape::Point(fire.Center()), rock));
    Target().MoveTo({isOnTheLedge ? fire.Center().x : kLedgeStart - 0.4f, floor + 1});
    Play(100);
    EXPECT_FALSE(std::exchange(Hits, {}).empty()) << fmt::format(
        "nothing at {:.2f} is hurt by a fire from {:.2f} to {:.2f}", Target().Position().x, fire.Min.x, fire.Max.x);
    Target().MoveTo({-35, 1});
    Finish();
    ASSERT_TRUE(PlayUntil([] { return ItemsOut<GroundFireAttackItem>().empty(); }));
  }
}

// Thrown into the pool from its bank, near the water and far from it, it goes out and lights nothing, on the surface
// or under it.
TEST_F(FirePot, ThrownIntoWaterItGoesOut) {
  for (const float bank : {-62.f, -63.5f, -65.f}) {
    SCOPED_TRACE(bank);
    ThrowFrom(bank, 1);
    ASSERT_TRUE(PlayUntil([] { return !ItemsOut<ThrowPropItem>().empty(); }));
    EXPECT_TRUE(PlayUntil([] { return ItemsOut<ThrowPropItem>().empty(); }));
    Play(100);
    EXPECT_TRUE(ItemsOut<GroundFireAttackItem>().empty());
    Finish();
  }
}

}  // namespace
}  // namespace qv
