// The tricks of the ice guardian, the huntress and the goblin mage.
#include "game/combat/attack_items/arrows.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/attack_items/lasting_areas.h"
#include "game/combat/attack_items/magic_balls.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/combat_events.h"

namespace qv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SecondRoster : public EnemyTest {
 protected:
  bool ReachesState(const EnemyBaseEntity& enemy, std::string_view state, int frames = 100) {
    return StepUntil([&] { return enemy.States.CurrentName() == state; }, frames);
  }
};

TEST_F(SecondRoster, TheIceGuardianSpinsFourSecondsInAWhirlwindThatCreepsAndChills) {
  EnemyBaseEntity& guardian = SpawnEnemy("IceGuardian");
  Puppet& foe = ShowFoe(guardian, 4);
  Step(2);
  const EventCounter<BeginAttackObjectEventArgs> begins;
  const EventCounter<EndAttackObjectEventArgs> ends;
  guardian.States.SetFsm("FsmIceGuardianBattleAttackRotateStart");
  EXPECT_TRUE(StepUntil([&] { return foe.HasBuff(DamageBuffType::Ice); }, 200));
  EXPECT_EQ(guardian.States.CurrentName(), "FsmIceGuardianBattleAttackRotate") << "The whirlwind chills.";
  ASSERT_TRUE(StepUntil([&] { return !guardian.States.IsIn<FsmEnemyAttackBase>(); }, 400));

  const FsmWalkerLogicBase& spin = *guardian.States.GetFsm("FsmIceGuardianBattleAttackRotate");
  EXPECT_NEAR(spin.LeaveTimePoint - spin.EnterTime, 4, 0.05f);
  EXPECT_TRUE(guardian.States.HasFsmInCached("FsmIceGuardianBattleAttackRotateEnd"));
  EXPECT_EQ(std::pair(begins.Count, ends.Count), std::pair(1, 1)) << "Wind-up, spin and wind-down are one attack.";
  EXPECT_GT(foe.LostHp(), 0);
  const float gap = foe.Position().x - guardian.Position().x;
  EXPECT_GT(guardian.Position().x, kArenaX + 1) << "He creeps towards the hero,";
  EXPECT_GT(gap, guardian.Width() * 1.5f - 0.1f) << "but not into him.";

  // A knock-down cuts the spin short; the whirlwind stops hurting and is gone a second later.
  foe.HideSelf();
  guardian.States.SetFsm("FsmIceGuardianBattleAttackRotateStart");
  ASSERT_TRUE(ReachesState(guardian, "FsmIceGuardianBattleAttackRotate"));
  ASSERT_THAT(ItemsOut<IceGuardianWhirlWindItem>(), SizeIs(1));
  Hurt(guardian, {.DamageValue = 1, .BreakValue = 1e6});
  EXPECT_EQ(ends.Count, 2);
  StepSeconds(0.9f);
  EXPECT_THAT(ItemsOut<IceGuardianWhirlWindItem>(), SizeIs(1));
  StepSeconds(0.2f);
  EXPECT_THAT(ItemsOut<IceGuardianWhirlWindItem>(), IsEmpty());
}

TEST_F(SecondRoster, TheIceGuardiansWaveRisesOnlyWhereTheFloorGoesOnAhead) {
  struct Case {
    float X;
    float Height;
    int Spikes;
  };
  // On open floor eleven spikes rise, the first 0.8 ahead of him; at the end of the proving ground's ledge, which runs
  // from 44 to 50 and is 3 high, there is no floor 2.25 ahead and nothing rises.
  for (const Case& c : {Case{kArenaX, 0, 11}, Case{48.5f, 3, 0}}) {
    PlaceHero({c.X - 20, 1});
    auto& guardian = Spawn<EnemyBaseEntity>(CharacterTypeId("IceGuardian"), {20, c.Height});
    ASSERT_TRUE(Reaches<FsmEnemyPatrolIdleBase>(guardian, 2));
    guardian.SetBodyDirection(1);
    Perform(guardian, "FsmIceGuardianBattleAttackGround");
    const std::vector<GroundAttackIceItem*> spikes = ItemsOut<GroundAttackIceItem>();
    EXPECT_THAT(spikes, SizeIs(c.Spikes)) << "at " << c.X;
    if (!spikes.empty()) {
      const auto nearest = std::ranges::min(spikes, {}, [](const auto* spike) { return spike->Position().x; });
      EXPECT_NEAR(nearest->Position().x, guardian.Position().x + 0.8f, 0.05f);
    }
    guardian.HideSelf();
    StepSeconds(2.5f);
  }
}

TEST_F(SecondRoster, TheHuntressGivesBackWhatSheHoldsAndNoMore) {
  constexpr std::string_view kNear = "FsmGirlArcherBattleAttackNear";
  EnemyBaseEntity& archer = SpawnEnemy("GirlArcher");
  EnemyBaseEntity& other = SpawnEnemy("GirlArcher", kArenaX + 8);

  // Knocked down in mid-draw, she lets go of the nocked arrow and of the glow.
  archer.States.SetFsm(kNear);
  ASSERT_TRUE(StepUntil([&] { return !ItemsOut<GirlArcherArrowItem>().empty(); }, 50));
  EXPECT_THAT(ItemsOut<StorageForceItem>(), SizeIs(1));
  Hurt(archer, {.DamageValue = 1, .BreakValue = 1e6});
  EXPECT_THAT(ItemsOut<GirlArcherArrowItem>(), IsEmpty());
  EXPECT_THAT(ItemsOut<StorageForceItem>(), IsEmpty());
  ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(archer, 2));

  // A glow that has gone back by itself is no longer hers, though she is still drawing when another archer takes it.
  archer.States.SetFsm(kNear);
  ASSERT_TRUE(StepUntil([&] { return !ItemsOut<StorageForceItem>().empty(); }, 10));
  ASSERT_TRUE(StepUntil([&] { return ItemsOut<StorageForceItem>().empty(); }, 40));
  ASSERT_EQ(archer.States.CurrentName(), kNear);
  other.States.SetFsm(kNear);
  ASSERT_TRUE(StepUntil([&] { return !ItemsOut<StorageForceItem>().empty(); }, 10));
  Step(5);
  ASSERT_EQ(archer.States.CurrentName(), kNear);
  ASSERT_THAT(ItemsOut<StorageForceItem>(), SizeIs(1));
  EXPECT_LT(Distance(ItemsOut<StorageForceItem>()[0]->Position(), other.Position()), 1.5f);
}

TEST_F(SecondRoster, TheGoblinMageBlinksBehindANearHeroAndAimsAsHisSpellSays) {
  EnemyBaseEntity& mage = SpawnEnemy("GoblinMage");
  Puppet& foe = ShowFoe(mage, 3);
  Step(2);
  mage.States.SetFsm<FsmEnemyBattleIdleBase>(std::make_shared<FsmEnemyBattleIdleBaseData>(false));
  ASSERT_TRUE(ReachesState(mage, "FsmGoblinMageBattleFlash", 5));
  ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(mage, 2));
  EXPECT_NEAR(mage.Position().x, foe.Position().x - 10, 0.05f) << "As far as he can behind the hero, who faces right.";
  EXPECT_EQ(mage.BodyDirection(), 1) << "He arrives facing the hero.";
  EXPECT_THAT(ItemsOut<FlashItem>(), SizeIs(1));

  // The hero rises while the spell is cast: the free shot follows, the horizontal one keeps to the first aim.
  const Vec2 level = foe.Position();
  struct Case {
    const char* Shot;
    bool Follows;
  };
  for (const Case& c :
       {Case{"FsmGoblinMageBattleAttackFree", true}, Case{"FsmGoblinMageBattleAttackHorizontal", false}}) {
    ASSERT_TRUE(StepUntil([&] { return ItemsOut<GoblinMageBallItem>().empty(); }, 100));
    foe.MoveTo(level);
    mage.States.SetFsm(c.Shot);
    Step(3);
    foe.MoveTo(level + Vec2{0, 3});
    ASSERT_TRUE(StepUntil([&] { return !ItemsOut<GoblinMageBallItem>().empty(); }, 100)) << c.Shot;
    const Vec2 start = ItemsOut<GoblinMageBallItem>()[0]->Position();
    Step(10);
    const Vec2 way = ItemsOut<GoblinMageBallItem>()[0]->Position() - start;
    EXPECT_GT(way.x, 1) << c.Shot;
    EXPECT_EQ(way.y > 0.5f, c.Follows) << c.Shot << " rises by " << way.y;
  }
}

}  // namespace
}  // namespace qv
