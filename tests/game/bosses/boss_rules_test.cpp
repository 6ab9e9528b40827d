// The rules that keep a boss fight from locking up, and the tricks of each boss.
#include "framework/sound/sound_component.h"
#include "framework/table/data_table_component.h"
#include "framework/ui/ui_component.h"
#include "game/bosses/boss_fixture.h"
#include "game/bosses/bosses.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/items/effects/trail_items.h"
#include "game/services/entities/entity_extension.h"
#include "game/tables/rows/asset_rows.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/overlays/talk_message_ui_form.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts real bosses into a game stepped frame by frame and checks how their state machines answer
// blows, events and the hero's death. A test spawns a boss, steers it by fired events, strikes or
// a state set by hand, then steps until a state, a position or an item on the ground shows the
// outcome. Bosses spawned after MakeBattleMap start in a waiting state and need the greeting and
// the call to fight, while the others go straight to battle idle. Tests that use a puppet as foe
// tag the real hero out of the way before the boss appears.
class BossRules : public BossTest {
 protected:
  // For tests that leave the entrance out: the boss fights a puppet, and the real hero stays out of it.
  void LeaveTheHeroOut() { Hero().Object().Tag = "Bystander"; }

  // The cast gives null when the named state is not a State. Callers use the result unchecked, so
  // name and type must fit together.
  template <class State = FsmWalkerLogicBase>
  static State* StateOf(const EnemyBaseEntity& boss, std::string_view name) {
    return dynamic_cast<State*>(boss.States.GetFsm(name));
  }
  // The time limit is turned into a whole number of frames. The name is compared between steps, so
  // a state entered and left within one step goes unseen.
  bool ReachesState(const EnemyBaseEntity& boss, std::string_view name, float seconds = 5) {
    return StepUntil([&] { return boss.States.CurrentName() == name; }, RoundToInt(seconds / Harness::kFrameSeconds));
  }
};

TEST_F(BossRules, TheEntranceSurvivesStrayBlowsABubbleThatWillNotOpenAndRequestsAfterTheLastLine) {
  MakeBattleMap();
  // Counts from before the spawn, so that a line ending too early would show up in the checks
  // below.
  const EventCounter<EnemyTalkMessageEndEventArgs> lines;
  BossEntity& boss = SpawnBoss("BossIronFist");
  ASSERT_TRUE(Reaches<FsmEnemyWaitBase>(boss, 3));

  // All three values are far beyond what a fight deals, so neither damage, break nor vertigo may
  // move the boss out of its wait.
  Strike(boss, {.DamageValue = 1e7, .BreakValue = 1e6, .VertigoValue = 1e6});
  EXPECT_EQ(boss.CurrentHp(), boss.HpValue());
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyWaitBase>());

  // With a bubble of its kind already open and only one allowed, the line counts as shown on the next step.
  MyGameEntry::MyDataTable->Editable(MyGameEntry::DataTable->GetDataRow<DRUIForm>(227)).AllowMultiInstance = false;
  // This bubble takes the only place there is, so the boss's own first line cannot open.
  ASSERT_TRUE(UIExtension::OpenUIForm(UIFormId::TalkMessageUIForm,
                                      TalkMessageUIFormData{.Target = &Hero().Object(), .MessageContents = "..."}));
  Step();
  Fire(RequestBossSayHelloEventArgs{});
  // Still 0 straight after the request: a line that fails to open ends on the following step, not
  // inside the event.
  EXPECT_EQ(lines.Count, 0);
  Step();
  EXPECT_EQ(lines.Count, 1);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("BossIronFistTalkMessage_0")));

  // The first line is already counted. Each reply calls up the next one, which fails to open and
  // is counted a step later, so two rounds bring the count to 3.
  for (int line = 1; line < 3; ++line) {
    Fire(HeroNotHasTalkMessageEventArgs{});
    Step();
  }
  EXPECT_EQ(lines.Count, 3);
  // The index stands one past the last line, which is 2. The request that follows must not read a
  // line at 3.
  EXPECT_EQ(StateOf<FsmEnemyWaitBase>(boss, "FsmBossIronFistWait")->MessageIndex, 3);
  Fire(RequestBossSayHelloEventArgs{});
  Step(2);
  EXPECT_EQ(lines.Count, 3) << "There is no fourth line.";
  // Clears away the errors raised since the first line; their text is not checked.
  Game().TakeErrors();

  // No step lies between this reply and the check, so the change of state has to happen inside the
  // event itself. The same holds for the call to fight below.
  Fire(HeroNotHasTalkMessageEventArgs{});
  EXPECT_EQ(boss.States.CurrentName(), "FsmBossIronFistAction");
  Fire(RequestBossStartBattleEventArgs{});
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyBattleIdleBase>()) << "The call to fight need not wait for the gesture.";
}

TEST_F(BossRules, AHeroWhoDiesDuringTheWordsIsWaitedForOnceTheFightIsCalled) {
  MakeBattleMap();
  BossEntity& boss = SpawnBoss("BossIronFist");
  ASSERT_TRUE(Reaches<FsmEnemyWaitBase>(boss, 3));
  Fire(RequestSetHeroHpEventArgs{.Value = -5});
  ASSERT_TRUE(StepUntil([&] { return boss.HeroDeath; }, 200));
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyWaitBase>()) << "Only the battle idle minds the hero's death.";

  // The arena goes on without the hero's replies.
  const EventCounter<BossSayHelloFinishedEventArgs> done;
  // The request starts the first line. The loop then waits for each bubble to be gone before it
  // sends the reply that a dead hero cannot give.
  Fire(RequestBossSayHelloEventArgs{});
  for (int line = 0; line < 3; ++line) {
    ASSERT_TRUE(StepUntil([&] { return !MyGameEntry::UI->HasUIForm("TalkMessageUIForm"); }, 600));
    Fire(HeroNotHasTalkMessageEventArgs{});
  }
  ASSERT_TRUE(StepUntil([&] { return done.Count == 1; }, 300));
  Fire(RequestBossStartBattleEventArgs{});
  // Battle idle finds the hero dead, so the boss goes through its win state and back to waiting.
  // The revival alone must then bring it back to battle, without a second call to fight.
  EXPECT_TRUE(ReachesState(boss, "FsmBossIronFistWin", 1));
  EXPECT_TRUE(Reaches<FsmEnemyWaitBase>(boss, 5));

  Fire(RequestReliveHeroEventArgs{});
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 2));
}

TEST_F(BossRules, OffABattleMapItFightsAtOnceAndATrainingMapTakesTheBodyAway) {
  const EventCounter<BossEnterWaitStatusEventArgs> waits;
  BossEntity& boss = SpawnBoss("BossDespot");
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 2));
  // The counter was there before the spawn, so even a wait that was entered and left at once would
  // be counted.
  EXPECT_EQ(waits.Count, 0);
  EXPECT_EQ(boss.BattleProperty, BattlePropertyType::Idle);

  Strike(boss, {.DamageValue = 1e7});
  EXPECT_TRUE(boss.States.IsIn<FsmEnemyDeadBase>());
  // The body must still lie there after two seconds, and only then go, so that a body hidden on
  // the spot fails the test.
  StepSeconds(2);
  EXPECT_TRUE(boss.IsActive());
  EXPECT_TRUE(StepUntil([&] { return !boss.IsActive(); }, 300));
}

// The bosses' longer wait for a foe, and the time a training map leaves a body, run out on the step they come to.
TEST_F(BossRules, ABossCountdownRunsOutOnTheStepItsTimeComesTo) {
  LeaveTheHeroOut();
  // Each round starts its countdowns at another clock time, so a countdown that comes out a step
  // off from only some starting times is caught too.
  for (const int leadIn : kLeadIns) {
    Step(leadIn);
    BossEntity& boss = SpawnBoss("BossDespot");
    ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 2));
    // Enters the idle state afresh, so that the wait starts on this step and the count of steps
    // can be exact.
    boss.States.SetFsm<FsmEnemyBattleIdleBase>();
    EXPECT_EQ(StepsUntil([&] { return boss.States.IsIn<FsmEnemyPatrolIdleBase>(); }, 500),
              StepsOf(boss.BaseProperty().NeedWaitPatrollCDTime))
        << "after " << leadIn << " steps of play";

    Strike(boss, {.DamageValue = 1e7});
    // The time for the body is counted from the end of the death clip, not from the blow, so the
    // clip has to play out before the steps are counted.
    ASSERT_TRUE(StepUntil([&] { return boss.AnimationController->IsPlayEnd("Dead"); }, 300));
    EXPECT_EQ(StepsUntil([&] { return !boss.IsActive(); }, 300), StepsOf(*DeadBodyHideTime()))
        << "after " << leadIn << " steps of play";
  }
}

TEST_F(BossRules, IronFistsRollLaysAFireEveryTwoUnitsAndItsLeapComesDownOutOfSight) {
  LeaveTheHeroOut();
  BossEntity& boss = SpawnBoss("BossIronFist");
  Puppet& foe = ShowFoe(boss, 14);
  foe.DamageRatio = 0;
  boss.States.SetFsm("FsmBossIronFistBattleAttackStartRoll");
  ASSERT_TRUE(ReachesState(boss, "FsmBossIronFistBattleAttackRoll"));
  const float start = boss.Position().x;
  ASSERT_TRUE(ReachesState(boss, "FsmBossIronFistBattleAttackEndRoll"));
  // The foe stands on the positive side, so a roll towards it gives a positive distance.
  const float rolled = boss.Position().x - start;
  EXPECT_GT(rolled, 4);
  const std::vector<GroundFireAttackItem*> fires = ItemsOut<GroundFireAttackItem>();
  // The cast drops the fraction, and no fire lies at the start: a roll of 7.5 units gives 3.75, so
  // three fires, at 2, 4 and 6.
  EXPECT_EQ(std::ssize(fires), static_cast<int>(rolled / 2));
  for (const GroundFireAttackItem* fire : fires) {
    const float along = fire->Position().x - start;
    // Rounds to the nearest multiple of two and allows a hundredth: a fire at 4.005 is measured
    // against 4 and passes, one at 4.5 fails.
    EXPECT_NEAR(along, 2 * RoundToInt(along / 2), 0.01f) << "A fire lies at a whole multiple of two units.";
    EXPECT_NEAR(fire->Position().y, boss.FootPoint().y + 0.1f, 0.01f);
  }
  ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 3));

  // The camera loses it at the top of the leap, which holds its clip: it must come down all the same.
  const float floor = boss.Position().y;
  boss.States.SetFsm("FsmBossIronFistBattleAttackJump");
  // Well off the ground before the clip is frozen, or the landing below would prove nothing.
  ASSERT_TRUE(StepUntil([&] { return boss.Position().y > floor + 1; }, 100));
  boss.MainCameraVisable = false;
  // A paused clip cannot play to its end, so the way down may not depend on that.
  boss.AnimationController->Pause = true;
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 4)) << "It hangs in " << boss.States.CurrentName();
  EXPECT_NEAR(boss.Position().y, floor, 0.05f);
}

// The far blow and the leap send their waves only when the table arms them, and the rumble of the waves comes with
// them alone.
TEST_F(BossRules, IronFistsWaveRumblesOnlyWhenAWaveSetsOut) {
  LeaveTheHeroOut();
  BossEntity& boss = SpawnBoss("BossIronFist");
  boss.SetBodyDirection(1);
  struct Rumbles : Tracked {
    int Count = 0;
  } rumbles;
  // The test on the path yields 0 or 1, so the count grows only for this one sound.
  MyGameEntry::Sound->Played.Add(
      &rumbles, [&](std::string_view path) { rumbles.Count += path.ends_with("Function/GroundAttack.mp3"); });
  const auto waveAndRumbles = [&](std::string_view attack) {
    const int before = rumbles.Count;
    bool waved = false;
    boss.States.SetFsm(attack);
    EXPECT_TRUE(StepUntil([&] {
      // Remembers a wave seen on any step, since it may be gone again before the attack state
      // ends.
      waved = waved || !ItemsOut<GroundAttackStorageItem>().empty();
      return !boss.States.IsIn<FsmEnemyAttackBase>();
    })) << attack;
    // Waits until the ground is clear, so that a wave left over from this attack is not taken for
    // one of the next.
    EXPECT_TRUE(StepUntil([&] { return ItemsOut<GroundAttackStorageItem>().empty(); }));
    return std::pair(waved, rumbles.Count - before);
  };
  constexpr std::string_view kFar = "FsmBossIronFistBattleAttackBaseFar";
  constexpr std::string_view kJump = "FsmBossIronFistBattleAttackJump";
  EXPECT_EQ(waveAndRumbles(kFar), std::pair(true, 1));
  EXPECT_EQ(waveAndRumbles(kJump), std::pair(true, 1)) << "Two waves, one rumble.";

  auto& tables = *MyGameEntry::MyDataTable;
  // Empties the table row of this boss's kind while the boss is alive, so the same two attacks now
  // run with no hits armed.
  tables.Editable(tables.GetEnemyPropProperty(boss.Data().TypeId)).BattleAttackData.clear();
  EXPECT_EQ(waveAndRumbles(kFar), std::pair(false, 0));
  EXPECT_EQ(waveAndRumbles(kJump), std::pair(false, 0));
  // Each also accepts an empty list: this rules out errors of another kind but does not demand
  // one.
  EXPECT_THAT(Game().TakeErrors(), testing::Each(HasSubstr("EnemyPropProperty has no hit")));
  // The callback holds a reference to a local variable, so it is taken off before that variable
  // goes.
  MyGameEntry::Sound->Played.RemoveAll(&rumbles);
}

// The roll looks for the hero only ahead, whichever way a step of its clip points, and sinks as it rolls. Its clip
// only ever steps forward, so the backward step is sent as a clip would send it.
TEST_F(BossRules, IronFistsRollLooksAheadForTheHeroAndSinksAsItRolls) {
  // Deriving from the state's base gives access to its protected callback. The member pointer is
  // named through Clip but applied to the roll state itself, so nothing has to be added to the
  // game's class.
  struct Clip : FsmEnemyLogicBase {
    static void Send(FsmEnemyLogicBase& state, std::string_view key, float value) {
      (state.*&Clip::OnAnimationEventCallBack)(key, value);
    }
  };
  LeaveTheHeroOut();
  BossEntity& boss = SpawnBoss("BossIronFist");
  boss.SetBodyDirection(1);
  auto& roll = *StateOf<FsmEnemyLogicBase>(boss, "FsmBossIronFistBattleAttackRoll");
  // The boss faces the positive side, so the foe stands one body width ahead in the first round
  // and one behind in the second.
  for (const float foeAt : {1.f, -1.f}) {
    Puppet& foe = ShowFoe(boss, foeAt * boss.Width());
    foe.DamageRatio = 0;
    boss.States.SetFsm("FsmBossIronFistBattleAttackRoll");
    Step();
    for (const float value : {3.f, -3.f}) {
      // Cleared before each step sent, so that the speed checked comes from that step alone.
      boss.MoveVelocity = {};
      Clip::Send(roll, "MoveForward_X", value);
      // Only the foe's side counts, not the sign of the step: ahead, both 3 and -3 leave no speed
      // across, and behind, both leave some.
      const bool isBlocked = foeAt > 0;
      EXPECT_EQ(boss.MoveVelocity.x == 0, isBlocked) << "foe at " << foeAt << ", step " << value;
      if (!isBlocked) {
        EXPECT_FLOAT_EQ(boss.MoveVelocity.y, roll.FixedDeltaTime * boss.Data().GravityPower);
      }
    }
    // Takes this foe away before the next round shows one on the other side.
    foe.HideSelf();
    ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 5));
  }
}

TEST_F(BossRules, TheBrawlerCountersOnlyFromItsStanceAndOnlyOnceInThreeSeconds) {
  LeaveTheHeroOut();
  BossEntity& boss = SpawnBoss("BossBrawler");
  Puppet& foe = ShowFoe(boss, 1.5f);
  foe.DamageRatio = 0;
  Step(2);
  // Puts the foe back beside the boss for each try, as the boss may have moved. The state is read
  // right after the blow with no step between, so a counter must start within the blow itself.
  const auto strikeIn = [&](std::string_view state) {
    foe.MoveTo(boss.FootPoint() + Vec2{1.5f, 1});
    boss.States.SetFsm(state);
    Strike(boss, {.DamageValue = 1});
    return std::string(boss.States.CurrentName());
  };
  // Past three seconds the first try would no longer test the opening wait.
  ASSERT_LT(Clock::Time(), 3);
  EXPECT_EQ(strikeIn("FsmBossBrawlerBattleIdle"), "FsmBossBrawlerBattleIdle") << "The first counter waits 3 s too.";
  StepUntil([] { return Clock::Time() > 3; });
  EXPECT_EQ(strikeIn("FsmBossBrawlerBattleIdle"), "FsmBossBrawlerBattleCounterFire");
  EXPECT_EQ(strikeIn("FsmBossBrawlerBattleIdle"), "FsmBossBrawlerBattleIdle") << "It has just countered.";
  // The cool-down is over by now, so a refusal here comes from the combo state, and the next one
  // from the foe's side. Refused counters do not start a new cool-down: the last try succeeds
  // without another wait.
  StepSeconds(3.1f);
  EXPECT_EQ(strikeIn("FsmBossBrawlerBattleComboAttack0"), "FsmBossBrawlerBattleComboAttack0");
  boss.SetBodyDirection(-1);
  EXPECT_EQ(strikeIn("FsmBossBrawlerBattleIdle"), "FsmBossBrawlerBattleIdle") << "The foe is behind it.";
  boss.SetBodyDirection(1);
  EXPECT_EQ(strikeIn("FsmBossBrawlerBattleIdle"), "FsmBossBrawlerBattleCounterFire");
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 2));
}

TEST_F(BossRules, TheBrawlerDashesInWhenSomethingWouldReachAndTumblesOutWhenNothingIsReady) {
  LeaveTheHeroOut();
  BossEntity& boss = SpawnBoss("BossBrawler");
  boss.Data().TrackEnableDistance = 100;  // so that it never gives chase
  Puppet& foe = ShowFoe(boss, 5);
  foe.DamageRatio = 0;
  const float start = boss.Position().x;
  ASSERT_TRUE(ReachesState(boss, "FsmBossBrawlerDash", 2));
  ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 2));
  EXPECT_GT(boss.Position().x, start + 1);
  EXPECT_GE(foe.Position().x - boss.Position().x, 2 * boss.Width() - 0.05f) << "It stops two widths short.";

  // Every attack and the dash have just been used.
  for (const BattleFsmPropertyData& choice : boss.BattleFsmDataSet()) {
    // Marks each choice as left on this very step, so all their cool-downs start over and none is
    // ready.
    StateOf(boss, choice.FsmType)->LeaveStep = Clock::StepCount();
  }
  const float before = boss.Position().x;
  ASSERT_TRUE(ReachesState(boss, "FsmBossBrawlerTumble", 1));
  ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 2));
  EXPECT_LT(boss.Position().x, before - 1) << "The tumble goes backwards.";
}

TEST_F(BossRules, ABrawlerShownWithOtherDataKeepsItsUsualCoolDowns) {
  LeaveTheHeroOut();
  auto data = std::make_shared<EnemyBaseEntityData>();
  // The data is built by hand here, so it needs an id of its own, by which the entity is looked up
  // below.
  data->Id = EntityExtension::GenerateSerialId();
  data->TypeId = CharacterTypeId("BossBrawler");
  data->Position = Hero().Position() + Vec2{kArenaX, 0.2f};
  data->SpawnSceneID = kSceneId;
  ASSERT_TRUE(data->FillForSpawn());
  MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(data->TypeId, data->Id, data->Position, 0, data);
  // The entity may not be there at once after the request, so the test steps until the lookup
  // finds it.
  ASSERT_TRUE(StepUntil([&] { return MyGameEntry::Entity->GetEntity(data->Id) != nullptr; }));
  auto& boss = dynamic_cast<BossEntity&>(*MyGameEntry::Entity->GetEntity(data->Id));
  ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(boss, 3));
  ShowFoe(boss, 1.5f).DamageRatio = 0;
  // Gets past the opening wait for a counter, so that a refusal could only come from the data.
  StepUntil([] { return Clock::Time() > 3; });
  boss.States.SetFsm("FsmBossBrawlerBattleIdle");
  Strike(boss, {.DamageValue = 1});
  EXPECT_EQ(boss.States.CurrentName(), "FsmBossBrawlerBattleCounterFire");
}

TEST_F(BossRules, ADespotDashCutShortStillLetsItsTrailGo) {
  LeaveTheHeroOut();
  BossEntity& boss = SpawnBoss("BossDespot");
  ShowFoe(boss, 8).DamageRatio = 0;
  boss.States.SetFsm("FsmBossDespotBattleAttackDash");
  ASSERT_TRUE(StepUntil([] { return ItemsOut<MoveTrailLightPointItem>().size() == 1; }, 100));
  // The break value is what cuts the dash short; the damage is next to nothing.
  Strike(boss, {.DamageValue = 1, .BreakValue = 1e6});
  EXPECT_EQ(boss.States.CurrentName(), "FsmBossDespotOnHitFront") << "The hero struck it from behind.";
  // The two waits bracket the trail's end: still there after 0.9 s, gone after 1.1 s.
  StepSeconds(0.9f);
  EXPECT_EQ(ItemsOut<MoveTrailLightPointItem>().size(), 1) << "It dies away where it was left.";
  StepSeconds(0.2f);
  EXPECT_TRUE(ItemsOut<MoveTrailLightPointItem>().empty());
}

}  // namespace
}  // namespace qv
