// Each boss from its entrance to its death: the words before the fight, every attack that it chooses, its reactions,
// the hero's death and revival in the middle of it, and the end that the arena answers.
#include <set>

#include "game/bosses/boss_fixture.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"

namespace qv {
namespace {

struct Boss {
  const char* Kind;
  const char* OnHitBack;
  const char* OnHitFront;
  const char* OnHeroDeath;  // what its battle idle answers the hero's death with
};

const Boss kBosses[] = {
    {"BossIronFist", "FsmBossIronFistOnHit", "FsmBossIronFistOnHit", "FsmBossIronFistWin"},
    {"BossBrawler", "FsmBossBrawlerOnHitBack", "FsmBossBrawlerOnHitFront", "FsmBossBrawlerTaunt"},
    {"BossDespot", "FsmBossDespotOnHitBack", "FsmBossDespotOnHitFront", "FsmBossDespotWait"},
};

class BossFight : public BossTest, public testing::WithParamInterface<Boss> {
 protected:
  // Stands the hero in turn at the middle of each attack's window, until every attack has been used on him.
  std::set<std::string> FightThroughEveryAttack(BossEntity& boss) {
    const std::vector<BattleFsmPropertyData> choices = boss.BattleFsmDataSet();
    const std::vector<std::string> wanted = ChoiceNames(boss);
    std::set<std::string> used;
    const auto usedAll = [&] {
      return std::ranges::all_of(wanted, [&](const auto& name) { return used.contains(name); });
    };
    for (int round = 0; round < 40 && !usedAll(); ++round) {
      const BattleFsmPropertyData& choice = choices[round % choices.size()];
      const float distance = std::max((choice.MinAttackDistance + choice.MaxAttackDistance) / 2, 1.5f);
      const float side = boss.Position().x > 0 ? -1 : 1;
      PlaceHero({boss.Position().x + side * distance, 1});
      for (int frame = 0; frame < 150; ++frame) {
        Step();
        used.insert(std::string(boss.States.CurrentName()));
      }
    }
    return used;
  }
};

TEST_P(BossFight, GreetsFightsWithEveryAttackOutlastsTheHerosDeathAndDies) {
  const Boss& kind = GetParam();
  MakeBattleMap();
  const EventCounter<BossEnterWaitStatusEventArgs> waits;
  const EventCounter<EnemyTalkMessageEndEventArgs> lines;
  BossEntity& boss = SpawnBoss(kind.Kind);

  ASSERT_TRUE(Reaches<FsmEnemyWaitBase>(boss, 3)) << "It does not wait for the hero.";
  StepSeconds(1);
  EXPECT_EQ(waits.Count, 1);
  EXPECT_EQ(boss.BattleProperty, BattlePropertyType::DisAttack) << "Nothing may break its entrance off.";
  EXPECT_TRUE(boss.IsForwardDirction(Hero().Position()));
  ASSERT_TRUE(Greet(boss));
  EXPECT_EQ(lines.Count, 3);
  EXPECT_EQ(boss.BattleProperty, BattlePropertyType::Idle);

  // Harmless to him, the blows leave him standing wherever he is put.
  const auto thresholds = Hero().OriginThresholds;
  Hero().OriginThresholds.fill({.Time = 1, .Damage = kUnlimited});
  Hero().DamageRatio = 0;
  const std::set<std::string> used = FightThroughEveryAttack(boss);
  for (const std::string& attack : ChoiceNames(boss)) EXPECT_TRUE(used.contains(attack)) << attack << " is never used.";

  // Reactions: a plain hit changes nothing in battle, a break sends it back from the side of the blow, a stun passes.
  boss.States.SetFsm<FsmEnemyBattleIdleBase>();
  PlaceHero({boss.Position().x + boss.Forward().x * 2, 1});
  Strike(boss, {.DamageValue = 1});
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyBattleIdleBase>() || boss.States.IsIn<FsmEnemyAttackBase>());
  Strike(boss, {.DamageValue = 1, .BreakValue = 1e6});
  EXPECT_EQ(boss.States.CurrentName(), kind.OnHitBack);
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 2));
  PlaceHero({boss.Position().x - boss.Forward().x * 2, 1});
  boss.WithStand(Hero(), 1, 1);
  EXPECT_EQ(boss.States.CurrentName(), kind.OnHitFront) << "A guard staggers it from the side it stands on.";
  boss.WithStand(Hero(), 2, 1);
  EXPECT_EQ(boss.States.CurrentName(), kind.OnHitFront) << "A second guard while it reels only rings.";
  Strike(boss, {.DamageValue = 1, .BreakValue = 1e6, .VertigoValue = 1e6});
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyVertigoBase>()) << "A stun comes after the break.";
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, boss.Data().VertigoTime + 0.2f));

  // The hero dies in the middle of the fight and is revived: the boss waits for him, and fights on.
  Hero().DamageRatio = 1;
  Fire(RequestSetHeroHpEventArgs{.Value = -5});
  ASSERT_TRUE(StepUntil([&] { return boss.HeroDeath; }, 200));
  EXPECT_TRUE(StepUntil([&] { return boss.States.CurrentName() == kind.OnHeroDeath; }, 300));
  EXPECT_TRUE(Reaches<FsmEnemyWaitBase>(boss, 5));
  StepSeconds(1);
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyWaitBase>()) << "It waits as long as the hero lies dead.";
  Fire(RequestReliveHeroEventArgs{});
  EXPECT_FALSE(boss.HeroDeath);
  PlaceHero({boss.Position().x + boss.Forward().x * 2, 1});
  Hero().DamageRatio = 0;
  EXPECT_TRUE(Reaches<FsmEnemyAttackBase>(boss, 10)) << "It ends up in " << boss.States.CurrentName();

  Hero().OriginThresholds = thresholds;

  // Its death is reported once, for the arena's rewards; the body stays.
  const EventCounter<KillEnemySuccessEventArgs> kills;
  const EventCounter<RequestDisableEnemyInfoInHeroStatusMainUIFormEventArgs> barsHidden;
  Strike(boss, {.DamageValue = 1e7});
  Strike(boss, {.DamageValue = 1e7});
  EXPECT_EQ(kills.Count, 1);
  EXPECT_EQ(barsHidden.Count, 1);
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyDeadBase>());
  StepSeconds(6);
  EXPECT_TRUE(boss.IsActive()) << "On a battle map the body stays where it fell.";
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyDeadBase>());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight, testing::ValuesIn(kBosses),
                         [](const auto& info) { return std::string(info.param.Kind); });

}  // namespace
}  // namespace qv
