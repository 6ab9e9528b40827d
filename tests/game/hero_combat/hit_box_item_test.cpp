/*
 * Checks how a battle collider item finds the box for a weapon, clip and animation frame, and what
 * a query with that box reports. Two tests fill an item of their own, so that the expected boxes
 * are known; the last one looks at the item that the hero carries.
 */
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/proving_ground.h"
#include "game/puppet.h"

namespace qv {
namespace {

using HeroHitBoxes = ProvingGround;
using enum HeroWeaponsType;

BattleAttackColliderData Box(std::string frame, Vec2 offset) {
  return {.AnimationName = std::move(frame), .Offset = offset, .Size = {0.6f, 0.6f}};
}

// An item of our own, beside the one that the hero carries, filled before its lookup is built.
HeroBattleColliderItem& MakeItem(const std::function<void(HeroBattleColliderItem&)>& fill) {
  SceneObject& object = SceneObject::Create("Boxes");
  // Off before the component is added, so that the item does not start up empty; switching it on
  // after the fill builds the lookup.
  object.SetActive(false);
  auto& item = object.Add<HeroBattleColliderItem>();
  fill(item);
  object.SetActive(true);
  return item;
}

TEST_F(HeroHitBoxes, EachWeaponFindsOnlyItsOwnBoxesAndTheSetsOfOneClipMerge) {
  const HeroBattleColliderItem& item = MakeItem([](HeroBattleColliderItem& item) {
    // Two sets name the same clip, so their frames must join: 2 gives offset 1 and 4 gives offset
    // 2. The Null_ list holds the same clip and frame with offset 3 and is the one that GongFu
    // reads.
    item.Sword_AllBattleColliders = {{"SwordAttack_0", {Box("2", {1, 0})}}, {"SwordAttack_0", {Box("4", {2, 0})}}};
    item.Null_AllBattleColliders = {{"SwordAttack_0", {Box("2", {3, 0})}}};
  });
  struct Case {
    HeroWeaponsType Weapon;
    std::string_view Frame;
    std::optional<float> OffsetX;
  };
  for (const Case& key : {Case{Sword, "2", 1}, Case{Sword, "4", 2}, Case{Sword, "3", {}}, Case{GongFu, "2", 3},
                          Case{GongFu, "4", {}}, Case{Hammer, "2", {}}}) {
    SCOPED_TRACE(fmt::format("{} {}", key.Weapon, key.Frame));
    const BattleAttackColliderData* box = item.Find(key.Weapon, "SwordAttack_0", key.Frame);
    ASSERT_EQ(box != nullptr, key.OffsetX.has_value());
    EXPECT_EQ(item.HasBattleCollision(key.Weapon, "SwordAttack_0", key.Frame), key.OffsetX.has_value());
    if (box) {
      EXPECT_EQ(box->Offset.x, *key.OffsetX);
    }
  }
  EXPECT_FALSE(item.AllBattleColliderDict.contains(Hammer));
}

// A box is authored for a body that faces right; -1 mirrors it.
TEST_F(HeroHitBoxes, ABoxStrikesOnTheSideThatTheHeroFacesAndAMissIsAnEmptyList) {
  const HeroBattleColliderItem& item = MakeItem([](HeroBattleColliderItem& item) {
    item.Null_AllBattleColliders = {{"PunchAttack_0", {Box("3", {1, 0})}}};
  });
  // An empty optional means that the frame has no box; an empty list means that the box met
  // nobody.
  const auto strike = [&](float direction) {
    return item.ExcuteBattleCollision(GongFu, "PunchAttack_0", "3", Hero().BattleCollision, direction);
  };
  ASSERT_TRUE(strike(1).has_value());
  EXPECT_TRUE(strike(1)->empty());
  EXPECT_FALSE(item.ExcuteBattleCollision(GongFu, "PunchAttack_0", "2", Hero().BattleCollision, 1).has_value());

  const Puppet& behind = Puppet::Show({-1.2f, 1});
  EXPECT_TRUE(strike(1)->empty());
  // Offset 1 with width 0.6 covers 0.7 to 1.3; mirrored it covers -1.3 to -0.7, where the puppet
  // at -1.2 stands.
  const std::optional<ColliderList> found = strike(-1);
  ASSERT_TRUE(found && found->size() == 1);
  EXPECT_EQ(&(*found)[0]->Object(), &behind.Object());
  // The box stays out of the simulation, turned as its last query left it.
  const Collider& box = *item.Find(GongFu, "PunchAttack_0", "3")->BattleCollider;
  EXPECT_FALSE(box.Object().IsActiveInHierarchy());
  EXPECT_EQ(box.Object().LocalScale().x, -1);
}

TEST_F(HeroHitBoxes, TheHeroCarriesTheBakedBoxesIntoEveryScene) {
  // The change at the end of the first pass makes the second pass look at the hero in a new scene.
  for (int visit = 0; visit < 2; ++visit) {
    const Ref<HeroBattleColliderItem>& item = Hero().CurrentBattleCollision;
    ASSERT_TRUE(item.IsSameUse());
    EXPECT_EQ(item->Object().Parent(), &Hero().Object());
    EXPECT_TRUE(item->AllBattleColliderDict.contains(GongFu));
    const BattleAttackColliderDataSet& swing = item->Sword_AllBattleColliders.at(0);
    EXPECT_TRUE(Hero().HasBattleCollision(Sword, swing.AnimationType, swing.AllDatas.at(0).AnimationName));
    Game().ChangeScene(kSceneId);
  }
}

}  // namespace
}  // namespace qv
