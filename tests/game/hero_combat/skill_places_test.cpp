// Where the skills that reach the ground start: the fire pot burns on the dry floor that it comes down on, and the
// ground strike runs along the floor, whatever stands in their way.
#include "engine/physics/collider.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/hero_combat/sparring_fixture.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

class SkillPlaces : public Sparring {
 protected:
  static constexpr float kLedgeHeight = 3;

  // From his feet there, facing that way; the wait of the last use is let run out first.
  void UseFrom(HeroSkillType skill, float x, float facing) {
    GiveHero(skill);
    StepSeconds(MyGameEntry::MyDataTable->GetHeroSkillCDTime(skill));
    StandAt(x);
    Hero().SetBodyDirection(facing);
    Tap(Key::U);
  }
  void ThrowFrom(float x, float facing) { UseFrom(HeroSkillType::ThrowFire, x, facing); }
  static Rect Burning(const GroundFireAttackItem& fire) {
    return fire.Object().FindInChildren<BoxCollider>()->Bounds();
  }
};

// Thrown at the ledge's face from every distance, up against it and far enough for the pot to fly on to its top: the
// pot that meets the face falls to its foot, and the fire burns on the floor before it, out of the rock, and hurts what
// stands at the wall's foot; or on the ledge, and hurts what stands there.
TEST_F(SkillPlaces, ThePotAtEveryDistanceFromAWallBurnsOnTheFloorBeforeItAndHurtsWhatStandsThere) {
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
TEST_F(SkillPlaces, ThePotThrownIntoWaterGoesOut) {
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

// The ground strike at every distance from the ledge's face, up against it too: its waves start on the floor before the
// face and out of the rock, and the first of them hurts what stands at the wall's foot.
TEST_F(SkillPlaces, TheGroundStrikeAtEveryDistanceFromAWallRunsOnTheFloorBeforeIt) {
  const ContactFilter rock = ContactFilter::SolidOnly(LayerMask{"Ground"});
  for (float distance = 0.45f; distance <= 3; distance += 0.25f) {
    SCOPED_TRACE(fmt::format("{:.2f} from the ledge's face", distance));
    Target().MoveTo({kLedgeStart - 0.3f, 1});
    UseFrom(HeroSkillType::HitGround, kLedgeStart - distance, 1);
    ASSERT_TRUE(PlayUntil([] { return !ItemsOut<GroundAttackStorageItem>().empty(); }));
    for (const GroundAttackStorageItem* wave : ItemsOut<GroundAttackStorageItem>()) {
      const Vec2 at = wave->Position();
      EXPECT_LT(at.x, kLedgeStart);
      EXPECT_NEAR(at.y, 0.1f, 0.05f) << "on the floor";
      EXPECT_FALSE(Physics::Get().Overlaps(Shape::Point(at), rock));
    }
    EXPECT_FALSE(Finish().empty()) << "nothing at the wall's foot is hurt";
  }
}

}  // namespace
}  // namespace qv
