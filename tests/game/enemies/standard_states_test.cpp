// The rules that all enemies share, shown on the bull, and the tricks of the first roster's kinds.
#include "engine/core/assets.h"
#include "game/characters/enemy/enemy_component.h"
#include "game/combat/attack_items/lasting_areas.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/combat_events.h"
#include "game/shell/assets_conponent.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The bull's key in the attack table, the base property table and Spawn. SpawnEnemy goes by the
// name of the kind instead.
constexpr int kBullKing = 20009;
constexpr std::string_view kBase = "FsmBullKingBattleAttackBase";
constexpr std::string_view kRotate = "FsmBullKingBattleAttackRotate";
constexpr std::string_view kSeries = "FsmBullKingBattleAttackSeries";

class Enemies : public EnemyTest {
 protected:
  // Gives the bull's live attack row for writing. Each test here changes the row before it spawns
  // the bull, so that the enemy is set up from the changed values.
  static DREnemyAttack& BullAttacks() {
    return MyGameEntry::MyDataTable->Editable(MyGameEntry::MyDataTable->GetEnemyAttack(kBullKing));
  }
  // A refusal comes back as a null pointer. Turning it into an empty name lets a test compare a
  // refusal and a pick in the same way.
  static std::string ChoiceOf(const EnemyBaseEntity& enemy, const TargetSurvey& survey) {
    const FsmEnemyLogicBase* attack = enemy.GetFsmBattleAttack(survey);
    return attack ? attack->Name() : "";
  }
  // Moves the object itself and leaves the state alone, so the enemy has to find out on a later
  // step that it is in the air.
  static void Lift(EnemyBaseEntity& enemy, float height) { enemy.Object().Translate({0, height}); }
};

TEST_F(Enemies, ChooseByWindowNeedsPriorityAndCoolDown) {
  // The windows overlap on purpose. At 3 both Base (0 to 3) and Rotate (2 to 4) fit with priority
  // 1; at 4 only Rotate does. Series reaches to 5 with priority 2, but stays out until the survey
  // says that the foe is visible on the horizontal, and so 4.1 finds nothing.
  BullAttacks().BattlePropertyData = {
      {.FsmType = std::string(kBase), .CDTime = 1, .MinAttackDistance = 0, .MaxAttackDistance = 3, .Priority = 1},
      {.FsmType = std::string(kRotate), .MinAttackDistance = 2, .MaxAttackDistance = 4, .Priority = 1},
      {.FsmType = std::string(kSeries), .MaxAttackDistance = 5, .Priority = 2, .NeedHorizontal = true}};
  StepSeconds(1);
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");

  EXPECT_EQ(ChoiceOf(bull, {.Distance = 3}), kBase) << "A tie goes to the first.";
  EXPECT_EQ(ChoiceOf(bull, {.Distance = 4}), kRotate);
  EXPECT_EQ(ChoiceOf(bull, {.Distance = 4.1f}), "");
  EXPECT_EQ(ChoiceOf(bull, {.Distance = 3, .HorizontalVisible = true}), kSeries);

  // At distance 1 only Base fits, since Rotate starts at 2 and Series lacks its horizontal view.
  // The empty answer therefore comes from Base being the running state and not from a better
  // rival.
  bull.States.SetFsm(kBase);
  EXPECT_EQ(ChoiceOf(bull, {.Distance = 1}), "") << "The running attack is not chosen.";
  // Base is entered and left without a step in between, so its cool-down of 1 s starts now,
  // whether it counts from the beginning or the end of the attack. The looks at 0.9 s and 1.1 s
  // lie on either side of it.
  bull.States.SetFsm<FsmEnemyVertigoBase>();
  StepSeconds(0.9f);
  EXPECT_EQ(ChoiceOf(bull, {.Distance = 1}), "");
  StepSeconds(0.2f);
  EXPECT_EQ(ChoiceOf(bull, {.Distance = 1}), kBase);
}

TEST_F(Enemies, AnAttackThatNeedsTheGroundIsChosenOnlyWhereTheFloorLeadsToTheFoe) {
  // The window of 20 takes in each distance used below, so only the ground can turn the attack
  // down.
  BullAttacks().BattlePropertyData = {
      {.FsmType = std::string(kSeries), .MaxAttackDistance = 20, .Priority = 1, .NeedMoveableTargetPosition = true}};
  EnemyBaseEntity& bull = SpawnEnemy("BullKing", kChasmStart - 5);
  // The bull stands 5 before the edge. A foe at 3 is 2 short of the edge, one at 6 is 1 past it
  // and still counts as reachable, and one at 11.5 is 6.5 out over the chasm.
  const struct {
    std::string_view Where;
    float Distance;
    bool IsChosen;
  } cases[] = {{"on its floor", 3, true}, {"the first step past the edge", 6, true}, {"over the chasm", 11.5f, false}};
  for (const auto& [where, distance, isChosen] : cases) {
    const Puppet& foe = ShowFoe(bull, distance);
    EXPECT_EQ(ChoiceOf(bull, bull.Survey(foe)), isChosen ? kSeries : "") << where;
  }
  // Distance 3 was accepted above with a real survey. Here the ground is the one thing that the
  // survey lacks, which shows that missing ground counts as unreachable.
  EXPECT_EQ(ChoiceOf(bull, {.Distance = 3, .IsVisiable = true, .HorizontalVisible = true}), "")
      << "A survey made by hand has no ground.";
}

TEST_F(Enemies, BadChoicesAndUnknownStatesAreLoggedAndSkipped) {
  auto& choices = BullAttacks().BattlePropertyData;
  // The braces copy choices[0] twice before the assignment replaces the old contents, so the row
  // can be read while it is being overwritten. The result is one good choice, its duplicate, and a
  // state that belongs to another kind.
  choices = {choices[0], choices[0], {.FsmType = "FsmBeetleBattleAttackJump"}};
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");
  EXPECT_EQ(bull.BattleFsmDataSet().size(), 1);

  // An unknown name must leave the current state running and not leave the enemy without one.
  bull.States.SetFsm("FsmNowhere");
  EXPECT_EQ(bull.States.CurrentName(), "FsmBullKingPatrolIdle");
  // The errors come in the order of the mistakes: the duplicate and the foreign state at the
  // spawn, then the unknown state. Taking them here also keeps the check at the end of the test
  // from failing on them.
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr(kBase), HasSubstr("FsmBeetleBattleAttackJump"),
                                               HasSubstr("找不到状态机类型：FsmNowhere")));
}

TEST_F(Enemies, ValuesScaleWithTheSceneAndAReusedBodyStartsAfresh) {
  auto& row = MyGameEntry::MyDataTable->Editable(MyGameEntry::MyDataTable->GetEnemyBaseProperty(kBullKing));
  row.HpValue = 3;
  row.ScenePropertyRatioDict[kSceneId][BattleAttackPropertyType::Hp] = 1.5f;
  // The second pass spawns the bull again after the first was killed. Health or damage left over
  // from the first showing would make its checks differ.
  for (int showing = 0; showing < 2; ++showing) {
    EnemyBaseEntity& bull = SpawnEnemy("BullKing");
    // 3 * 1.5 = 4.5, a tie, which goes to the even 4 and not up to 5.
    EXPECT_EQ(bull.CurrentHp(), 4) << "4.5 rounds to the even number.";
    // The break threshold is a share of the unscaled 3 from the table, not of the 4 that the scene
    // makes of it.
    EXPECT_FLOAT_EQ(bull.ThresholdOf(HitReaction::Break).Damage, 3 * row.BreakDamageThresholdDefend);
    Hurt(bull, {.DamageValue = 1});
    // The blow before has left 3, so a return to 4 shows that the revival fills up to the scaled
    // value.
    Fire(RequestReliveEnemyEventArgs{}, nullptr);
    EXPECT_EQ(bull.CurrentHp(), 4);
    // Far more than the 4 that are left, so the bull dies. The steps after it give the body time
    // to be put away before the next pass.
    Hurt(bull, {.DamageValue = 100});
    Step(5);
  }
}

TEST_F(Enemies, OnlySomeKindsNoticeBehindThemAndNoneFarFromTheCamera) {
  struct Case {
    const char* Kind;
    float X;
    float FoeDistance;
    bool Notices;
  };
  // A negative distance puts the foe behind the enemy. The bull misses it there and the small egg
  // does not. The last two cases use the egg, which sees all round, so facing cannot be the reason
  // for its silence: once the foe is too far off at 10, and once the egg itself stands far out at
  // 55 with the foe only 2 away.
  for (const Case& c : {Case{"BullKing", kArenaX, 4, true}, Case{"BullKing", kArenaX, -4, false},
                        Case{"BadEggSmall", kArenaX, -4, true}, Case{"BadEggSmall", kArenaX, 10, false},
                        Case{"BadEggSmall", 55, 2, false}}) {
    EnemyBaseEntity& enemy = SpawnEnemy(c.Kind, c.X);
    Puppet& foe = ShowFoe(enemy, c.FoeDistance);
    // Noticing shows as a change to the battle idle within 0.3 s.
    EXPECT_EQ(Reaches<FsmEnemyBattleIdleBase>(enemy, 0.3f), c.Notices) << c.Kind << " at " << c.FoeDistance;
    // Both leave the stage, so that the next enemy cannot notice a foe from this case.
    foe.HideSelf();
    enemy.HideSelf();
  }
}

TEST_F(Enemies, APatrolStaysOnItsLedge) {
  PlaceHero({25, 1});
  auto& bull = Spawn<EnemyBaseEntity>(kBullKing, {20.5f, 3});
  int turns = 0;
  for (int step = 0; step < 600; ++step) {
    const float facing = bull.BodyDirection();
    Step();
    // The comparison adds 1 for each step on which the facing changed.
    turns += bull.BodyDirection() != facing;
    ASSERT_THAT(bull.Position().x, testing::AllOf(testing::Gt(kLedgeStart), testing::Lt(kLedgeEnd)));
  }
  // Without a turn, a bull that merely stood still would pass the check of its position as well.
  EXPECT_GE(turns, 1);
}

TEST_F(Enemies, OnlyAFallOutOfBattleHurtsAndItMayKillInsideTheStep) {
  constexpr float kHeight = 16;
  // The bull starts on patrol, and the state that it returns to after landing shows that the fall
  // began out of battle. The same height is used again below, so only the state before the fall
  // differs.
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");
  Lift(bull, kHeight);
  ASSERT_TRUE(Reaches<FsmEnemyDropBase>(bull));
  ASSERT_TRUE(Reaches<FsmEnemyPatrolIdleBase>(bull));
  EXPECT_EQ(bull.CurrentHp(), bull.HpValue());

  bull.States.SetFsm<FsmEnemyBattleIdleBase>();
  Lift(bull, kHeight);
  ASSERT_TRUE(Reaches<FsmEnemyDropBase>(bull));
  ASSERT_TRUE(Reaches<FsmEnemyBattleIdleBase>(bull));
  EXPECT_LT(bull.CurrentHp(), bull.HpValue());

  const EventCounter<KillEnemySuccessEventArgs> kills;
  // With 1 left, the fall that just cost some health is now fatal. The stun counts as battle here
  // too, since the landing kills.
  bull.SetCurrentHp(1);
  bull.States.SetFsm<FsmEnemyVertigoBase>();
  Lift(bull, kHeight);
  StepSeconds(2);
  EXPECT_EQ(kills.Count, 1);
  // A dead enemy has no current state. Code that runs later in the step in which it dies has to
  // cope with the null.
  EXPECT_EQ(bull.States.CurrentFsm(), nullptr);
}

TEST_F(Enemies, ASeriesHitsOncePerStageAndABreakEndsAnAttack) {
  // The row holds entries for several attacks, and only the one for the series is changed. Its
  // value sets go by stage: 1, 1 and then 500.
  for (BattleFsmAttackData& attack : BullAttacks().BattleAttackData) {
    if (attack.FsmType != kSeries) continue;
    attack.AttackValueSet = {{.DamageValue = 1, .BattleAttackLevel = 1},
                             {.DamageValue = 1, .BattleAttackLevel = 1},
                             {.DamageValue = 500, .BattleAttackLevel = 1}};
  }
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");
  Puppet& foe = ShowFoe(bull, 2.5f);
  const EventCounter<AttackingObjectEventArgs> hits;
  const EventCounter<EndAttackObjectEventArgs> ends;
  Perform(bull, kSeries);
  EXPECT_EQ(hits.Count, 3);
  // Three blows at the first stages' value of 1 would come nowhere near 300, so the third must
  // have used the third set.
  EXPECT_GT(foe.LostHp(), 300) << "The last stage deals the last values.";

  bull.States.SetFsm(kBase);
  Hurt(bull, {.DamageValue = 1, .BreakValue = 1e6});
  // One end belongs to the series that ran out, the other to the base attack that the break cut
  // off. The second is counted without a step in between, so a break reports the end of the attack
  // at once.
  EXPECT_EQ(ends.Count, 2);
  EXPECT_EQ(bull.Status, BattleObjectStatusType::OnHit);
}

TEST_F(Enemies, AShotWithoutProjectileValuesReleasesNothingAndEnds) {
  constexpr std::string_view kBall = "FsmDeathBattleAttackBaseMiddle";
  auto& shots = MyGameEntry::MyDataTable->Editable(MyGameEntry::MyDataTable->GetEnemyPropProperty(20014));
  // The last argument is a projection: the search compares the FsmType of each entry with the
  // name.
  const auto entry = std::ranges::find(shots.BattleAttackData, kBall, &BattleFsmAttackData::FsmType);
  ASSERT_NE(entry, shots.BattleAttackData.end());
  // The values are missing in two ways, first as an entry with an empty set and then as no entry
  // at all. The order matters, because erasing makes the iterator invalid and so has to come in
  // the last pass.
  for (const bool keepsEntry : {true, false}) {
    if (keepsEntry) {
      entry->AttackValueSet.clear();
    } else {
      shots.BattleAttackData.erase(entry);
    }
    EnemyBaseEntity& death = SpawnEnemy("Death");
    Perform(death, kBall);
    EXPECT_TRUE(death.States.IsIn<FsmEnemyBattleIdleBase>());
    EXPECT_THAT(ItemsOut<DeathBallItem>(), testing::IsEmpty());
    // Exactly one error that names the attack is expected in each pass. Taking it also empties the
    // log for the next.
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr(kBall)));
    death.HideSelf();
  }
}

TEST_F(Enemies, AChainIsOneAttackWhetherItRunsOutOrIsCutShort) {
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");
  EnemyStates states(bull);
  // Start and Loop are marked as chained and End is not, so the three states should count as one
  // attack. The sound begins at the first link, for the check further down that it passes to the
  // next.
  states.Add<FsmEnemyAttackBase>(
      "Start",
      {.Animation = "OnHit", .Next = "Loop", .Chained = true, .AtEntry = {Act::Sound("BullKing/AttackRotate.mp3")}});
  // The reference is kept to read the times of the middle link after the chain has left it.
  auto& loop =
      states.Add<FsmEnemyAttackBase>("Loop", {.Animation = "Run", .LoopSeconds = 2, .Next = "End", .Chained = true});
  states.Add<FsmEnemyAttackBase>("End", {.Animation = "OnHit"});
  const EventCounter<BeginAttackObjectEventArgs> begins;
  const EventCounter<EndAttackObjectEventArgs> ends;

  Perform(bull, "Start");
  // The margin of 0.03 s is one and a half steps of 0.02 s.
  EXPECT_NEAR(loop.LeaveTimePoint - loop.EnterTime, 2, 0.03f);
  EXPECT_TRUE(bull.States.HasFsmInCached("End"));
  EXPECT_FALSE(bull.States.HasFsmInCached("Start"));
  // Three states have run, yet one begin and one end are told. Comparing pairs shows both counts
  // if either is wrong.
  EXPECT_EQ(std::pair(begins.Count, ends.Count), std::pair(1, 1));

  bull.States.SetFsm("Start");
  ASSERT_TRUE(StepUntil([&] { return loop.IsCurrent(); }));
  EXPECT_NE(loop.AttackSoundID, 0) << "The sound is handed on.";
  // The guard cuts the chain in the middle link, so End never runs. Both counts still go up by
  // just one, from 1 to 2.
  bull.WithStand(Hero(), 1, 1);
  EXPECT_EQ(std::pair(begins.Count, ends.Count), std::pair(2, 2));
}

// A state that time ends leaves on the very step on which its time reaches the limit; the two charges, which run
// until their time is past, on the step after.
TEST_F(Enemies, ATimedStateEndsOnTheStepItsTimeReachesTheLimit) {
  // A step is 0.02 s, so 0.6 s are 30 steps and 4 s are 200. The charges take one more: 0.3 s are
  // 15 steps and the state goes on the 16th, 0.6 s are 30 and it goes on the 31st.
  const struct {
    std::string_view Kind;
    std::string_view State;
    int Steps;  // 0: as many as its dizziness lasts
  } cases[]{
      {"Scarab", "FsmScarabBattleAttackRolling", 30},            // 0.6 s
      {"IceGuardian", "FsmIceGuardianBattleAttackRotate", 200},  // 4 s
      {"BullKing", "FsmBullKingVertigo", 0},
      {"PointyHead", "FsmPointyHeadBattleAttackForwarding", 16},    // past 0.3 s
      {"BeautyDemon", "FsmBeautyDemonBattleAttackForwarding", 31},  // past 0.6 s
  };
  for (const auto& c : cases) {
    EnemyBaseEntity& enemy = SpawnEnemy(c.Kind);
    // Rounded and not cut off, as a quotient of floats may come out a hair under the whole number
    // of steps.
    const int steps = c.Steps > 0 ? c.Steps : RoundToInt(enemy.Data().VertigoTime / Clock::FixedStep());
    enemy.States.SetFsm(c.State);
    // Held by name, since the current state is another one by the time of the second check.
    const FsmLogicBase& state = *enemy.States.GetFsm(c.State);
    // The state must still be on one step before the limit and gone on the next, so an error of a
    // single step either way fails.
    Step(steps - 1);
    EXPECT_TRUE(state.IsCurrent()) << c.State << " ends early, after " << state.TotalTime() << " s";
    Step();
    EXPECT_FALSE(state.IsCurrent()) << c.State << " is still on after " << state.TotalTime() << " s";
    enemy.HideSelf();
  }
}

// A battle idle without a foe gives up on the step that its time comes to, however long the game has run.
TEST_F(Enemies, ABattleIdleGivesUpOnTheStepItsTimeComesTo) {
  for (const int leadIn : kLeadIns) {
    Step(leadIn);
    EnemyBaseEntity& scarab = SpawnEnemy("Scarab");
    scarab.States.SetFsm<FsmEnemyBattleIdleBase>();
    // If the change never comes, the count is -1, which matches no time to wait. Too early, too
    // late and never all fail here.
    EXPECT_EQ(StepsUntil([&] { return scarab.States.IsIn<FsmEnemyPatrolIdleBase>(); }, 300),
              StepsOf(scarab.BaseProperty().NeedWaitPatrollCDTime))
        << "after " << leadIn << " steps of play";
    scarab.HideSelf();
  }
}

// The ice look lasts as long as the freeze, not as long as the ice buff that brought it.
TEST_F(Enemies, TheIceLookGoesOnTheStepTheFreezeRunsOut) {
  const float freeze = MyGameEntry::MyDataTable->DamageBuff->IceFreezeTime;
  for (const int leadIn : kLeadIns) {
    Step(leadIn);
    EnemyBaseEntity& bull = SpawnEnemy("BullKing");
    bull.AddDamageBuffStatus(DamageBuffType::Ice, &Hero(), 1);
    // Asserted without a step in between: the ice look is put on at once, so the count below
    // begins with the freeze itself.
    ASSERT_EQ(bull.Body->Material, MyGameEntry::MyAssets->IceMat());
    EXPECT_EQ(StepsUntil([&] { return bull.Body->Material != MyGameEntry::MyAssets->IceMat(); }, 200), StepsOf(freeze))
        << "after " << leadIn << " steps of play";
    EXPECT_FALSE(bull.IsFreeze());
    // The buff outlives the freeze, which is what tells the two times apart.
    EXPECT_TRUE(bull.HasBuff(DamageBuffType::Ice));
    bull.HideSelf();
  }
}

TEST_F(Enemies, ATimedGuardStunsOnceAndIceHoldsStill) {
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");
  bull.States.SetFsm(kBase);
  bull.WithStand(Hero(), 1, 1);
  StepSeconds(bull.Data().VertigoTime / 2);
  bull.WithStand(Hero(), 2, 1);
  EXPECT_TRUE(bull.States.IsIn<FsmEnemyVertigoBase>());
  // The second guard came halfway through the stun. Had it started the stun afresh, a whole
  // VertigoTime would still be ahead and the half plus 0.1 s would not be enough.
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(bull, bull.Data().VertigoTime / 2 + 0.1f));

  bull.FreezeTime.Start(2);
  bull.States.SetFsm<FsmEnemyOnHitBase>(std::make_shared<FsmEnemyOnHitBaseData>(true, true));
  // The failed wait also lets 1.9 s of the 2 s freeze go by. The next line then allows 0.2 s more,
  // so the hit has to end close to the end of the freeze.
  EXPECT_FALSE(Reaches<FsmEnemyBattleIdleBase>(bull, 1.9f));
  EXPECT_TRUE(Reaches<FsmEnemyBattleIdleBase>(bull, 0.2f));
}

TEST_F(Enemies, ASlowedEnemyCoversLessGround) {
  EnemyBaseEntity& bull = SpawnEnemy("BullKing");
  // Enters the patrol move anew for each speed and measures the ground covered in one second.
  const auto strideAt = [&](float speed) {
    bull.SetSpeed(speed);
    bull.States.SetFsm<PatrolMove>();
    const float start = bull.Position().x;
    StepSeconds(1);
    return bull.Position().x - start;
  };
  const float full = strideAt(1);
  // RunSpeed times the step length is the speed per second, not the way made in one step. With a
  // step of 0.02 s, a RunSpeed of 100 would give 2 units in the second measured.
  EXPECT_NEAR(full, bull.Data().RunSpeed * Clock::FixedStep(), 0.1f);
  EXPECT_NEAR(strideAt(0.5f), full / 2, 0.1f);
}

TEST_F(Enemies, TheRunnerGoesOnAfterACallbackThrows) {
  struct Caller : Tracked {
    void Throw() { throw std::runtime_error("boom"); }
    void Count() { ++Calls; }
    int Calls = 0;
  } caller;
  EnemyComponent& runner = *MyGameEntry::MyEnemy;
  // The one that throws is added first, so the count of the other proves that the round went on
  // after it.
  runner.AddFixedUpdateCallBack({&caller, &Caller::Throw});
  EXPECT_TRUE(runner.AddFixedUpdateCallBack({&caller, &Caller::Count}));
  // The same object with the same method is refused, and the single call in the step below
  // confirms that it was not added twice.
  EXPECT_FALSE(runner.AddFixedUpdateCallBack({&caller, &Caller::Count}));
  Step();
  EXPECT_EQ(caller.Calls, 1);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("敌人组件物理帧更新异常：boom")));
}

TEST_F(Enemies, TheBeetleLeapsForwardButNotOffALedge) {
  EnemyBaseEntity& beetle = SpawnEnemy("Beetle");
  Perform(beetle, "FsmBeetleBattleAttackJump");
  EXPECT_GT(beetle.Position().x, kArenaX + 3);

  PlaceHero({25, 1});
  // Two short of the end of the ledge, while the leap above covers more than 3. The height puts
  // the feet on the ledge's floor at 3.
  beetle.Object().SetPosition({kLedgeEnd - 2, 3 + beetle.Height() / 2});
  StepSeconds(0.2f);
  // The facing is set last, after the time to settle, so that no patrol step can turn the beetle
  // before the leap.
  beetle.SetBodyDirection(1);
  Perform(beetle, "FsmBeetleBattleAttackJump");
  // It performs the attack but stays where it stood, as the leap would have carried it over the
  // edge.
  EXPECT_NEAR(beetle.Position().x, kLedgeEnd - 2, 0.1f);
}

TEST_F(Enemies, ABirdBurnsWhatItFliesThroughAndLeavesWithoutDying) {
  const EventCounter<KillEnemySuccessEventArgs> kills;
  Puppet& foe = Puppet::Show({5, 4}, CampType::Hero);
  auto& bird = Spawn<EnemyBaseEntity>(CharacterTypeId("FengHuangFire"), {10, 3.5f});
  const float height = bird.Position().y;
  EXPECT_TRUE(StepUntil([&] { return foe.LostHp() > 0; }, 100));
  EXPECT_TRUE(foe.HasBuff(DamageBuffType::Fire));
  // Break and stun values this high would throw other enemies out of their state. The bird has to
  // fly on level, which the height at the end confirms.
  Hurt(bird, {.DamageValue = 1, .BreakValue = 1e6, .VertigoValue = 1e6});
  EXPECT_TRUE(StepUntil([&] { return !bird.IsActive(); }));
  // It leaves the view a little past x = -29.5 and is put away at its next look, at most 0.12 s later.
  EXPECT_LT(bird.Position().x, -29);
  EXPECT_NEAR(bird.Position().y, height, 0.01f);
  EXPECT_EQ(kills.Count, 0);
}

TEST_F(Enemies, BirdsComeOnlyWhileTheHeroIsInTheSpawnersArea) {
  Template::Load("Templates/Level/BirdSpawner.prefab")->Instantiate(nullptr, Vec2{0, 0});
  const EventCounter<ShowObjectBaseEntitySuccessEventArgs> birds;
  StepSeconds(5.9f);
  EXPECT_EQ(birds.Count, 0);
  // 320 frames are about 6.4 s, so the first bird comes at the latest some 12.3 s after the start.
  EXPECT_TRUE(StepUntil([&] { return birds.Count == 1; }, 320));
  PlaceHero({-35, 8});
  // 13 s is longer than the first bird could take, so a spawner that still ran would have sent
  // another.
  StepSeconds(13);
  EXPECT_EQ(birds.Count, 1);
}

// Each link of a chained attack strikes on its own: a foe who can no longer be hurt once the first link has begun (a
// hold, a revival, a respite at a wall) meets none of the links after it, and the chain ends in the battle idle. The
// Iron Fist's roll goes the same road; a boss fights only the hero, not a puppet.
TEST_F(Enemies, NoLinkOfAChainedAttackBeginsOnAFoeWhoCannotBeHurt) {
  const std::pair<std::string_view, std::string_view> kChains[] = {
      {"IceGuardian", "FsmIceGuardianBattleAttackRotateStart"},
      {"Scarab", "FsmScarabBattleAttackRollStart"},
      {"BeautyDemon", "FsmBeautyDemonBattleAttackForwardStart"},
      {"PointyHead", "FsmPointyHeadBattleAttackForwardStart"},
  };
  for (const auto& [kind, first] : kChains) {
    EnemyBaseEntity& enemy = SpawnEnemy(kind);
    Puppet& foe = ShowFoe(enemy, 4);
    // Enemy and foe get two steps together before the attack is forced.
    Step(2);
    enemy.States.SetFsm(first);
    Step();
    ASSERT_EQ(enemy.States.CurrentName(), first) << kind;
    // Set only after the first link has begun, so what ends the chain must be the look taken
    // between links and not a refusal to start.
    foe.BattleProperty = BattlePropertyType::DisAttack;
    std::vector<std::string> links;
    for (int step = 0; step < 400 && enemy.States.IsIn<FsmEnemyAttackBase>(); ++step) {
      Step();
      if (enemy.States.CurrentName() != first && enemy.States.IsIn<FsmEnemyAttackBase>()) {
        // A later link is noted on each step that it lasts, so a failure prints which links ran
        // and for how long.
        links.emplace_back(enemy.States.CurrentName());
      }
    }
    EXPECT_THAT(links, testing::IsEmpty()) << kind;
    EXPECT_TRUE(enemy.States.IsIn<FsmEnemyBattleIdleBase>()) << kind << " is in " << enemy.States.CurrentName();
    EXPECT_EQ(foe.LostHp(), 0) << kind;
    foe.HideSelf();
    enemy.HideSelf();
    Step();
  }
}

}  // namespace
}  // namespace qv
