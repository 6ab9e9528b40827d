// What every kind of enemy must be able to do. A kind is tested as soon as it has a template.
#include "framework/base/base_component.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/combat_events.h"

namespace qv {
namespace {

class EveryKind : public EnemyTest, public testing::WithParamInterface<std::string> {
 protected:
  // Far-sighted kinds would otherwise turn on the real hero.
  void SetUp() override {
    EnemyTest::SetUp();
    Hero().Object().Tag = "Bystander";
  }

  void ExpectPatrol(EnemyBaseEntity& enemy) {
    EXPECT_TRUE(enemy.States.IsIn<FsmEnemyPatrolIdleBase>());
    if (enemy.Flies() || !enemy.States.GetFsm<PatrolMove>()) return;
    ASSERT_TRUE(Reaches<PatrolMove>(enemy));
    const Vec2 start = enemy.Position();
    StepSeconds(0.5f);
    EXPECT_GT(Dot(enemy.Position() - start, enemy.Forward()), 0.3f) << "It does not walk its patrol.";
  }

  void ExpectFight(EnemyBaseEntity& enemy) {
    if (enemy.BattleFsmDataSet().empty()) return;
    Puppet& foe = ShowFoe(enemy, enemy.Data().EnemyVisibleDistance - 1);
    EXPECT_TRUE(StepUntil([&] { return foe.LostHp() > 0; }, 1000)) << "It ends up in " << enemy.States.CurrentName();
    foe.HideSelf();
    EXPECT_TRUE(Reaches<PatrolState>(enemy, 15)) << "It does not give up.";
  }

  void ExpectReactions(EnemyBaseEntity& enemy) {
    enemy.States.SetFsm<FsmEnemyPatrolIdleBase>();
    Hurt(enemy, {.DamageValue = 1});
    EXPECT_EQ(enemy.States.IsIn<FsmEnemyOnHitBase>(), !enemy.BattleFsmDataSet().empty()) << "Fighters flinch.";
    enemy.States.SetFsm<FsmEnemyBattleIdleBase>();
    Hurt(enemy, {.DamageValue = 1});
    EXPECT_TRUE(enemy.States.IsIn<FsmEnemyBattleIdleBase>()) << "A plain hit does not interrupt a fight.";

    Hurt(enemy, {.DamageValue = 1, .BreakValue = 1e6});
    EXPECT_TRUE(enemy.States.IsIn<FsmEnemyOnHitBase>());
    EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(enemy, 2));

    Hurt(enemy, {.DamageValue = 1, .VertigoValue = 1e6});
    StepSeconds(enemy.Data().VertigoTime - 0.1f);
    EXPECT_TRUE(enemy.States.IsIn<FsmEnemyVertigoBase>());
    EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(enemy, 0.2f));
  }

  void ExpectDeath(EnemyBaseEntity& enemy) {
    const EventCounter<KillEnemySuccessEventArgs> kills;
    for (int blows = 0; blows < 100 && !enemy.IsDeath(); ++blows) Hurt(enemy, {.DamageValue = 1e6});
    EXPECT_EQ(kills.Count, 1);
    EXPECT_FALSE(enemy.IsActive());
    EXPECT_EQ(enemy.States.CurrentFsm(), nullptr);
    StepSeconds(1);
  }

  // Every enemy and whatever it threw go.
  void ClearField() {
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      if (enemy->IsActive()) enemy->HideSelf();
    }
    for (ItemBase* item : ItemsOut<ItemBase>()) item->Unspawn();
    Step();
  }

  // The kind's attacks, and the distance at which a foe touches it.
  std::pair<std::vector<BattleFsmPropertyData>, float> AttackChoices() {
    EnemyBaseEntity& sample = SpawnEnemy(GetParam());
    const float touching = (sample.Width() + Hero().Width()) / 2;
    std::vector<BattleFsmPropertyData> choices = sample.BattleFsmDataSet();
    std::erase_if(choices, [](const auto& choice) { return !choice.FsmLogic.template As<FsmEnemyAttackBase>(); });
    sample.HideSelf();
    return {std::move(choices), touching};
  }

  bool Hurts(std::string_view attack, float distance) {
    EnemyBaseEntity& enemy = SpawnEnemy(GetParam());
    Puppet& foe = ShowFoe(enemy, distance);
    // Stunned, it senses the foe, and later waits for what it threw, without starting anything of its own.
    enemy.States.SetFsm<FsmEnemyVertigoBase>();
    Step(2);
    Perform(enemy, attack);
    enemy.States.SetFsm<FsmEnemyVertigoBase>();
    const bool hurt = StepUntil([&] { return foe.LostHp() > 0; }, 90);
    foe.HideSelf();
    enemy.HideSelf();
    for (ItemBase* item : ItemsOut<ItemBase>()) item->Unspawn();
    return hurt;
  }
};

TEST_P(EveryKind, PatrolsFightsReelsAndDies) {
  EnemyBaseEntity& enemy = SpawnEnemy(GetParam());
  if (enemy.Data().IsBoss) return;  // a boss's entrance and end are its own
  EXPECT_EQ(enemy.CurrentHp(), enemy.HpValue());
  if (enemy.States.GetFsm<FsmEnemyPatrolIdleBase>()) {
    ExpectPatrol(enemy);
    ExpectFight(enemy);
    ExpectReactions(enemy);
  }
  ExpectDeath(enemy);
}

TEST_P(EveryKind, EachAttackHurtsFromBothEndsOfItsRange) {
  const auto [choices, touching] = AttackChoices();

  for (const BattleFsmPropertyData& choice : choices) {
    for (const float distance : {std::max(choice.MinAttackDistance, touching), choice.MaxAttackDistance}) {
      EXPECT_TRUE(Hurts(choice.FsmType, distance)) << choice.FsmType << " misses from " << distance;
    }
  }
}

// Play stops after every step of each attack, as a lost focus or a minimised window stops it, for two frames: no blow,
// chain, splash or wave that the attack sends out strikes behind a stop, and the attack still lands as play goes on.
TEST_P(EveryKind, EachAttackStandsStillBehindAStopAfterEveryStep) {
  const auto [choices, touching] = AttackChoices();
  const BaseComponent& base = *MyGameEntry::Base;

  for (const BattleFsmPropertyData& choice : choices) {
    EnemyBaseEntity& enemy = SpawnEnemy(GetParam());
    Puppet& foe = ShowFoe(enemy, std::max(choice.MinAttackDistance, touching));
    enemy.States.SetFsm<FsmEnemyVertigoBase>();
    Step(2);
    enemy.States.SetFsm(choice.FsmType);
    std::vector<int> struck;
    // On past the first blow, so that what follows it (a splash, the next link of a chain) is stopped as well.
    for (int cycle = 0, after = 0; cycle < 150 && after < 50; ++cycle) {
      if (foe.LostHp() > 0 && !enemy.States.IsIn<FsmEnemyAttackBase>()) ++after;
      const bool minimises = cycle % 2 == 1;
      minimises ? Game().SetMinimised(true) : Game().SetFocus(false);
      Step();
      const int lost = foe.LostHp();
      const std::int64_t steps = base.FixedUpdateFrameCounter();
      Step(2);
      if (foe.LostHp() != lost || base.FixedUpdateFrameCounter() != steps) struck.push_back(cycle);
      minimises ? Game().SetMinimised(false) : Game().SetFocus(true);
      Step();
      if (!enemy.States.IsIn<FsmEnemyAttackBase>()) enemy.States.SetFsm<FsmEnemyVertigoBase>();
    }
    EXPECT_THAT(struck, testing::IsEmpty()) << choice.FsmType << " strikes behind a stop after these steps";
    EXPECT_GT(foe.LostHp(), 0) << choice.FsmType << " never lands between the stops";
    foe.HideSelf();
    enemy.HideSelf();
    for (ItemBase* item : ItemsOut<ItemBase>()) item->Unspawn();
    Step();
  }
}

// Every state of the kind that is over with its clip in view is over as soon out of it, once the hero has gone far
// away: none waits for a clip that stops where nobody sees it. A patrol is left out: it rests out of view.
TEST_P(EveryKind, EachStateOverWithItsClipIsOverAsSoonOutOfView) {
  std::vector<std::string> names;
  for (const auto& state : SpawnEnemy(GetParam()).States.FsmLogicDict()) {
    if (!dynamic_cast<const PatrolState*>(state.get())) names.push_back(state->RegisteredName);
  }
  ClearField();

  // The steps until it leaves the state, if it does by the end of the clip that the state started and a margin, in
  // which whatever the clip sent out has time to come back.
  const auto stepsToLeave = [this](std::string_view name, bool heroAway) -> std::optional<std::int64_t> {
    EnemyBaseEntity& enemy = SpawnEnemy(GetParam());
    enemy.States.SetFsm(name);
    Step();
    const SpriteAnimationController& clip = *enemy.AnimationController;
    std::optional<std::int64_t> steps;
    if (enemy.States.CurrentName() == name && clip.IsPlaying() && !clip.IsLoop()) {
      const float seconds = clip.TotalAnimationTime() + 3;
      if (heroAway) {
        PlaceHero({-38, 1});
        EXPECT_TRUE(StepUntil([&] { return !enemy.MainCameraVisable; }, 20)) << name;
      }
      const std::int64_t taken = StepsUntil([&] { return enemy.States.CurrentName() != name; }, StepsOf(seconds));
      if (taken >= 0) steps = taken;
    }
    PlaceHero({0, 1});
    ClearField();
    return steps;
  };
  for (const std::string& name : names) {
    const std::optional<std::int64_t> seen = stepsToLeave(name, false);
    if (!seen) continue;
    const std::optional<std::int64_t> unseen = stepsToLeave(name, true);
    if (!unseen) {
      ADD_FAILURE() << name << " never ends out of view";
      continue;
    }
    EXPECT_LE(*unseen, *seen + StepsOf(0.5f)) << name << " ends later out of view";
  }
}

// With its foe in reach of its eyes but behind another body, far or near, the kind settles on what to do: it chases,
// attacks or waits, and does not hand the foe from one state to another on every step.
TEST_P(EveryKind, ItSettlesOnWhatToDoWithItsFoeBehindAnotherBody) {
  constexpr int kSteps = 300;
  constexpr int kMostChanges = kSteps / 5;
  for (const float distance : {3.f, 8.f, 12.f}) {
    EnemyBaseEntity& enemy = SpawnEnemy(GetParam());
    Spawn<EnemyBaseEntity>(CharacterTypeId("TrainScareCrow"),
                           enemy.FootPoint() + enemy.Forward() * (distance / 2) - Hero().FootPoint());
    Puppet& foe = ShowFoe(enemy, distance);
    Step(20);
    int changes = 0;
    std::string last(enemy.States.CurrentName());
    for (int step = 0; step < kSteps && enemy.IsActive(); ++step) {
      foe.SetCurrentHp(Puppet::kHp);
      Step();
      if (enemy.IsActive() && enemy.States.CurrentName() != last) {
        ++changes;
        last = enemy.States.CurrentName();
      }
    }
    EXPECT_LT(changes, kMostChanges) << "at " << distance << ", last in " << last;
    foe.HideSelf();
    ClearField();
  }
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryKind, testing::ValuesIn(KindsWithTemplates()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qv
