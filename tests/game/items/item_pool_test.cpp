/*
 * Checks the life of pooled items: handed out, returned once, reused as a new use, and let go
 * after lying idle. It also covers who returns them, whether the item's own time, a scene change
 * or the character that owns them. FullDamageEffectItem stands for any kind in most of this, and
 * the named creators are then run through the same steps against their own pools.
 */
#include "framework/pool/object_pool_component.h"
#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/venom.h"
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/items/effects/electric_line.h"
#include "game/proving_ground.h"
#include "game/world/interaction/drop_trigger_listener.h"
#include "game/world/portals/portal_item.h"

namespace qv {
namespace {

using ItemPool = ProvingGround;
using Sample = FullDamageEffectItem;

TEST_F(ItemPool, AnItemGoesBackOnceIsReusedAndIsLetGoWhenIdle) {
  const Ref<Sample> item = CreateItem<Sample>({{3, 4}});
  int returns = 0;
  // Adds 1 only if the object is still active when the callback runs, so a total of 1 shows both
  // that it was told and that this came before the object was switched off.
  item->DOnUnspawnCallBack = {&Hero(), [&](ItemBase& back) { returns += back.Object().IsActiveSelf(); }};
  EXPECT_NE(CreateItem<Sample>(), item.Get());
  item->Unspawn();
  item->Unspawn();
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(item->Object().IsActiveSelf());

  // The same object comes back, but as another use: the old Ref no longer matches, and the
  // position is the origin again instead of (3, 4).
  ASSERT_EQ(CreateItem<Sample>(), item.Get());
  EXPECT_FALSE(item.IsSameUse());
  EXPECT_EQ(item->Position(), Vec2());
  item->SetData(0.1f);
  // Covers the 0.1 s of life and the idle time after it. The count stays at 1 because the callback
  // of the first use does not carry over, and the Ref is empty once the object is gone.
  StepSeconds(2.3f);
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(item);
}

TEST_F(ItemPool, ASceneChangeReturnsEveryItemHoweverManyAreOut) {
  for (int i = 0; i < 150; ++i) CreateItem<Sample>();
  Hero().AttachItem<Sample>();
  EXPECT_EQ(ItemsOut<Sample>().size(), 151);
  Game().ChangeScene(kSceneId);
  EXPECT_THAT(ItemsOut<Sample>(), testing::IsEmpty());
}

TEST_F(ItemPool, AHiddenCharacterReturnsOnlyWhatItStillOwns) {
  Puppet& owner = Puppet::Show({3, 1});
  // Returned at once, this item is free to be handed out by the CreateItem below. Hiding the owner
  // must then leave it alone, though he once held it.
  owner.AttachItem<Sample>()->Unspawn();
  const Sample* anothers = CreateItem<Sample>();
  owner.AttachItem<Sample>();
  owner.HideSelf();
  EXPECT_THAT(ItemsOut<Sample>(), testing::ElementsAre(anothers));
}

// Each creator that callers use by name hands out its own kind, from a pool of that kind's name, under the pool root.
TEST_F(ItemPool, ANamedCreatorTakesFromItsKindsOwnPool) {
  using Creator = std::function<ItemBase*(ItemObjectPoolComponent&)>;
  // Wraps member functions with different return types in one signature, so that the table below
  // can hold them all.
  const auto named = [](auto create) -> Creator {
    return [create](ItemObjectPoolComponent& pool) { return (pool.*create)({}); };
  };
  const struct {
    Creator Create;
    std::string Pool;
  } cases[]{
      {named(&ItemObjectPoolComponent::CreateArrowItem), "ArrowItemObjectPool"},
      {named(&ItemObjectPoolComponent::CreatePortalItem), "PortalItemObjectPool"},
      {named(&ItemObjectPoolComponent::CreateKingCobraVenomExplosionItem), "KingCobraVenomExplosionItemObjectPool"},
      {named(&ItemObjectPoolComponent::CreateElectricLineItem), "ElectricLineItemObjectPool"},
      {named(&ItemObjectPoolComponent::CreateHeroBattleColliderItem), "HeroBattleColliderItemObjectPool"},
      {named(&ItemObjectPoolComponent::CreateCommonItem), "CommonItemObjectPool"},
  };
  ItemObjectPoolComponent& items = *MyGameEntry::MyItemObjectPool;
  for (const auto& c : cases) {
    ItemBase* first = c.Create(items);
    ASSERT_TRUE(first) << c.Pool;
    EXPECT_TRUE(first->Object().IsActiveSelf()) << c.Pool;
    EXPECT_EQ(first->Object().Parent(), &items.Parent()) << c.Pool;
    const ObjectPool* pool = MyGameEntry::ObjectPool->GetObjectPool(c.Pool);
    ASSERT_TRUE(pool) << c.Pool;
    // Counted with the first item out, so the next creation must raise it by one and give a
    // different item.
    const int out = pool->CountInUse();
    EXPECT_NE(c.Create(items), first) << c.Pool;
    EXPECT_EQ(pool->CountInUse(), out + 1) << c.Pool;
    first->Unspawn();
    EXPECT_EQ(c.Create(items), first) << c.Pool << " reuses what went back";
  }
  EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
}

// A type local to the test can have no template. Both calls give null, but the second adds no
// further error.
TEST_F(ItemPool, AKindWithoutATemplateIsReportedOnce) {
  struct Unknown : ItemBase {};
  EXPECT_FALSE(CreateItem<Unknown>());
  EXPECT_FALSE(CreateItem<Unknown>());
  EXPECT_EQ(Game().TakeErrors().size(), 1);
}

}  // namespace
}  // namespace qv
