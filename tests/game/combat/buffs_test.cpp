/*
 * Runs the timed damage buffs and the ID-keyed stat buffs of a puppet through their whole life:
 * giving, stacking, ticking, pausing, expiry and death. Give puts a buff on Victim in Attacker's
 * name, time then moves by steps, and the checks read the hit points lost, the body's material and
 * the icon items still out of their pools. The figures rest on the fire settings made in SetUp, so
 * changing one there shifts the expected sums below.
 */
#include "engine/core/assets.h"
#include "framework/pool/object_pool_component.h"
#include "game/combat/damage_buff_item.h"
#include "game/combat/duel_fixture.h"
#include "game/shell/assets_conponent.h"

namespace qv {
namespace {

using enum DamageBuffType;

class Buffs : public Duel {
 protected:
  void SetUp() override {
    Duel::SetUp();
    DRDamageBuffConfig& config = DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->DamageBuff);
    config.FireBuffAttackData.DamageValue = 5;
    config.FireBuffActiveTime = 1.8f;
    config.FireBuffTriggerIntervalTime = 0.5f;
    config.FireBuffMaxCount = 2;
    config.IceSpeedValue = 0.5f;
  }
  void Give(DamageBuffType kind, float ratio = 1) { Victim->AddDamageBuffStatus(kind, Attacker, ratio); }
};

TEST_F(Buffs, FireStacksToItsCapTicksAndBurnsOut) {
  // With a cap of 2 the third stack is refused. Its ratio of 100 would swamp the sum below if it
  // were let in.
  for (const float ratio : {1, 2, 100}) Give(Fire, ratio);
  EXPECT_EQ(Victim->Body->Material, MyGameEntry::MyAssets->FireMat());
  StepSeconds(2);
  // In 1.8 s an interval of 0.5 s fits three times, and each time the stacks deal 5 * 1 and 5 * 2,
  // so 3 * 15 = 45.
  EXPECT_EQ(Victim->LostHp(), 3 * (5 + 10));
  EXPECT_FALSE(Victim->HasBuff(Fire));
  EXPECT_EQ(Victim->Body->Material, MyGameEntry::MyAssets->ObjectDefaultMaterial());

  Give(Fire);
  StepSeconds(0.4f);
  EXPECT_EQ(Victim->LostHp(), 45) << "a reused icon starts its clock anew";
}

// A buff that lasts a whole number of its intervals ticks last on its final step, however long the game has run.
TEST_F(Buffs, ABuffTicksOnTheStepsOfItsIntervalUpToItsLastOne) {
  DRDamageBuffConfig& config = DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->DamageBuff);
  config.FireBuffActiveTime = 1.5f;
  for (const int leadIn : kLeadIns) {
    Step(leadIn);
    Give(Fire);
    std::vector<int> ticks;
    for (int step = 1; step <= StepsOf(2); ++step) {
      const int lost = Victim->LostHp();
      Step();
      if (Victim->LostHp() > lost) ticks.push_back(step);
    }
    const int interval = StepsOf(config.FireBuffTriggerIntervalTime);
    // At 50 steps a second the interval is 25 steps, so the ticks fall on steps 26, 51 and 76. The
    // last comes one step after the full 1.5 s, so expiry must not cut it off.
    EXPECT_THAT(ticks, testing::ElementsAre(interval + 1, 2 * interval + 1, 3 * interval + 1))
        << "after " << leadIn << " steps of play";
    EXPECT_FALSE(Victim->HasBuff(Fire));
  }
}

TEST_F(Buffs, ABuffWaitsWhileItsVictimIsUntouchable) {
  Give(Fire);
  Victim->BattleProperty = BattlePropertyType::DisAttack;
  Give(Poison);
  StepSeconds(3);
  Victim->BattleProperty = BattlePropertyType::Idle;
  StepSeconds(2);
  // Three fire ticks of 5. The 3 s spent in DisAttack use up none of the fire's 1.8 s, and the
  // Poison given meanwhile adds nothing.
  EXPECT_EQ(Victim->LostHp(), 15);
}

TEST_F(Buffs, TheOldestKindGivesTheLookAndEachKindHasARow) {
  Victim->ShowDamageEffect(true);
  Give(Fire);
  Give(Ice);
  Give(Fire);
  EXPECT_THAT(TakeReactions(), testing::ElementsAre("Freeze"));
  // A kind is entered once, at its first giving, so the second Fire neither repeats it nor moves
  // it behind Ice.
  EXPECT_THAT(Victim->CachedBuffSet, testing::ElementsAre(Fire, Ice));
  EXPECT_EQ(Victim->Speed(), 0.5f);
  EXPECT_EQ(Victim->Body->Material, MyGameEntry::MyAssets->DamageMaterial());
  StepSeconds(0.4f);
  EXPECT_EQ(Victim->Body->Material, MyGameEntry::MyAssets->FireMat());

  std::vector<Vec2> places;
  for (const auto* icon : ItemsOut<DamageBuffItem>()) places.push_back(icon->Object().LocalPosition());
  // The icons come in the order given: the two Fires share the lower row, half a unit apart, and
  // Ice sits centred in the row above.
  EXPECT_THAT(places, testing::ElementsAre(IsNear({-0.25f, 0.3f}), IsNear({0, 0.6f}), IsNear({0.25f, 0.3f})));
}

TEST_F(Buffs, HeavyHitsOfSeveralAttackersStartABleed) {
  Rules().BleedDamagePercentThreshold = 0.375f;
  Puppet& helper = Puppet::Show({8, 1.005f}, CampType::Partner);
  Hit({.DamageValue = 250});
  StepSeconds(Rules().BleedTimeThreshold + 0.1f);
  // The 250 has left the window by now, so this 125 stands alone. Counted together they would make
  // 375, the same sum that starts the bleed below.
  Hit({.DamageValue = 125});
  EXPECT_FALSE(Victim->HasBuff(Bleed));
  helper.Hit(*Victim, {.DamageValue = 250});
  ASSERT_EQ(ItemsOut<BuffBleedIconItem>().size(), 1);
  EXPECT_EQ(ItemsOut<BuffBleedIconItem>()[0]->Owner(), &helper);
}

TEST_F(Buffs, ATickThatKillsReturnsEveryIconWithItself) {
  Victim->HidesOnDeath = true;
  // Less than one fire tick of 5, so the first tick kills while the other buffs are still on.
  Victim->SetCurrentHp(3);
  Give(Fire);
  Give(Fire);
  Give(Poison);
  StepSeconds(0.6f);
  EXPECT_THAT(Victim->Reactions, testing::ElementsAre("Death"));
  EXPECT_THAT(ItemsOut<DamageBuffItem>(), testing::IsEmpty());
}

TEST_F(Buffs, EachKindComesFromAndReturnsToItsOwnPool) {
  const std::pair<DamageBuffType, const char*> pools[] = {{Bleed, "BuffBleedIconItemObjectPool"},
                                                          {Ice, "BuffIceIconItemObjectPool"},
                                                          {Fire, "BuffFireIconItemObjectPool"},
                                                          {Poison, "BuffPoisonIconItemObjectPool"},
                                                          {Electric, "BuffElectricIconItemObjectPool"}};
  for (const auto& [kind, name] : pools) Give(kind);
  for (const auto& [kind, name] : pools) {
    const ObjectPool* pool = MyGameEntry::ObjectPool->GetObjectPool(name);
    ASSERT_NE(pool, nullptr) << name;
    EXPECT_EQ(pool->CountInUse(), 1) << name;
  }
  Victim->RemoveAllDamageBuff();
  for (const auto& [kind, name] : pools)
    EXPECT_EQ(MyGameEntry::ObjectPool->GetObjectPool(name)->CountInUse(), 0) << name;
}

TEST_F(Buffs, StatBuffsAddUpUnderDistinctIds) {
  const BuffData banner{.ID = 1, .HpValueBuff = 1, .AttackValueBuff = 20};
  Victim->AddBuffData(banner);
  Victim->AddBuffData(banner);
  Victim->AddBuffData({.ID = 2, .AttackValueBuff = 5});
  Victim->AddBuffData({.ID = 2, .AttackValueBuff = 9});
  EXPECT_EQ(Game().TakeErrors().size(), 1);
  // Both repeated IDs are refused, whether their values match or not: 20 and 5 count once each
  // over a base of 100.
  EXPECT_EQ(Victim->AttackValue(), 125);

  Victim->SetCurrentHp(10);
  Victim->AddHPPercentBuff(0.5f);
  EXPECT_EQ(Victim->CurrentHp(), 510);
  Victim->RemoveBuffData(1);
  // Adding this to 510 would overflow an int, so the sum has to be capped and not wrapped. With
  // banner gone the cap is the bare kHp again.
  Victim->SetHpOffset(std::numeric_limits<int>::max());
  EXPECT_EQ(Victim->CurrentHp(), Puppet::kHp);
}

}  // namespace
}  // namespace qv
