// The bare-fisted fighter of the Foundry: four combos of punches and kicks, a counter when he is struck standing, a
// dash in and a tumble back.
#include "game/bosses/bosses.h"

namespace qv {
namespace {

// AddStates registers the counter, the dash and the tumble under these names, and OnHit and
// TryChase look them up by the same constants. A rename here keeps both sides in step, while a
// literal in either place could leave a lookup without its state.
constexpr std::string_view kCounterFire = "FsmBossBrawlerBattleCounterFire";
constexpr std::string_view kDash = "FsmBossBrawlerDash";
constexpr std::string_view kTumble = "FsmBossBrawlerTumble";

// A Brawler shown with data of another kind keeps the usual cool-downs.
const BossBrawlerEntityData& Settings(const EnemyBaseEntity& boss) {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid for the caller.
  static const BossBrawlerEntityData kDefaults;
  // The pointer form of the cast gives null for data of another kind, where the reference form
  // would throw.
  const auto* own = dynamic_cast<const BossBrawlerEntityData*>(&boss.Data());
  return own ? *own : kDefaults;
}

// The cool-down runs from the moment the move was last left, not from when it began, so the length
// of its clip does not eat into it. A null state counts as not ready, which lets TryChase pass the
// result of its lookup straight in.
bool IsCooledDown(const FsmWalkerLogicBase* state, float coolDown) {
  return state && Clock::HasReachedSince(state->LeaveStep, coolDown);
}

// When nothing reaches the hero and he cannot be chased, the Brawler closes in at a dash if something would reach
// him from there, and otherwise tumbles out of the way.
class BrawlerBattleIdle : public BossBattleIdle {
 public:
  using BossBattleIdle::BossBattleIdle;

 private:
  // An ordinary chase comes first, and only when it is refused does the Brawler weigh a dash or a
  // tumble. True means that a state change has been made; false leaves him standing.
  bool TryChase(ObjectBaseEntity& hero, const TargetSurvey& survey) override {
    if (BossBattleIdle::TryChase(hero, survey)) return true;
    EnemyBaseEntity& boss = Enemy();
    // A copy of the survey with only the distance replaced, so the attack lookup answers for a
    // hero at the far limit of the boss's present reach instead of where he really stands.
    TargetSurvey longest = survey;
    longest.Distance = boss.CurrentAttackMaxDistance();
    const BossBrawlerEntityData& settings = Settings(boss);
    // The dash needs both an attack that would fit and floor ahead. If either is lacking the
    // choice falls to the tumble, which in turn needs floor behind; with none there he does
    // neither, rather than leave the ledge.
    const bool hasReach = boss.GetFsmBattleAttack(longest) && HasFloor(boss.Forward(), 1);
    if (!hasReach && !HasFloor(-boss.Forward(), 1)) return false;
    FsmWalkerLogicBase* move = boss.States.GetFsm(hasReach ? kDash : kTumble);
    // Only the chosen move's cool-down counts: while the dash is still cooling he does not tumble
    // instead. This test also rejects a null move, so it must stay before the dereference below.
    if (!IsCooledDown(move, hasReach ? settings.DashCDTime : settings.TumbleCDTime)) return false;
    boss.States.ChangeFsm(*move);
    return true;
  }
};

// Supplies the Brawler's states and his counter; the rest of his behaviour comes from BossEntity
// and the state classes. States refer to one another by name, so a name used as an option or in
// the constructor has to be registered in AddStates as well.
class BossBrawlerEntity : public BossEntity {
 public:
  // The names of the states for falling, being struck from behind or in front, being dazed and
  // dying. Each has its entry in AddStates and must be renamed together with it.
  BossBrawlerEntity()
      : BossEntity({.Drop = "FsmBossBrawlerDrop",
                    .OnHitBack = "FsmBossBrawlerOnHitBack",
                    .OnHitFront = "FsmBossBrawlerOnHitFront",
                    .Vertigo = "FsmBossBrawlerVertigo",
                    .Dead = "FsmBossBrawlerDead"}) {}

 private:
  void AddStates(EnemyStates& states) override {
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Signed = true})};
    const auto sound = [](std::string_view event, std::string_view file, float startTime) {
      return EventRule{event, Act::Sound(file, startTime)};
    };
    const EventRule punch0 = sound("Punch_0_Sound", "BossBrawler/Punch_0.mp3", 0.02f);
    const EventRule punch1 = sound("Punch_1_Sound", "BossBrawler/Punch_1.mp3", 0.02f);
    const EventRule punch2 = sound("Punch_2_Sound", "BossBrawler/Punch_2.mp3", 0.03f);
    const EventRule punch3 = sound("Punch_3_Sound", "BossBrawler/Punch_3.mp3", 0.04f);
    const EventRule leg0 = sound("Leg_0_Sound", "BossBrawler/Leg_0.mp3", 0.04f);
    const EventRule leg1 = sound("Leg_1_Sound", "BossBrawler/Leg_1.mp3", 0.02f);
    const EventRule leg2 = sound("Leg_2_Sound", "BossBrawler/Leg_2.mp3", 0.02f);
    const EventRule leg3 = sound("Leg_3_Sound", "BossBrawler/Leg_3.mp3", 0.02f);
    // Puts the three rules shared by the combos first and the combo's own sounds after them.
    // combo(1, {punch1, punch2, leg2}) thus plays "ComboAttack1" with six rules.
    const auto combo = [&](int index, std::initializer_list<EventRule> sounds) {
      EventTable events{step, kResetAttackID, kAddAttackIndex};
      events.insert(events.end(), sounds);
      return FsmEnemyAttackBase::Options{.Animation = ComboName(index), .Events = std::move(events)};
    };

    // With Loops off, BossDrop plays the falling clip once instead of leaving it as the base class
    // started it.
    states.Add<BossDrop>("FsmBossBrawlerDrop", {.Loops = false});
    states.Add<FsmEnemyDropGroundBase>("FsmBossBrawlerDropGround");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBossBrawlerPatrolIdle", {.Notices = Notice::InRange});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBossBrawlerPatrolIdleAction",
                                             {.Animation = "Action", .Notices = Notice::InRange});
    states.Add<FsmEnemyPatrolRunBase>("FsmBossBrawlerPatrolRun", {.Notices = Notice::Anywhere, .FidgetsAtEdge = true});
    states.Add<FsmEnemyPatrolWalkBase>("FsmBossBrawlerPatrolWalk",
                                       {.Notices = Notice::Anywhere, .FidgetsAtEdge = true, .Flinches = false});
    // BrawlerBattleIdle must be the class registered here: OnHit asks for this very type to tell
    // whether he is standing his ground, and the dash and tumble are chosen in it.
    states.Add<BrawlerBattleIdle>("FsmBossBrawlerBattleIdle", {.OnHeroDeath = "FsmBossBrawlerTaunt"});
    states.Add<FsmEnemyTrackRunBase>("FsmBossBrawlerTrackRun");
    // The sound rules are copied into each combo's table, so one rule may serve several: leg0 and
    // leg1 sound in combos 0 and 2, punch0 in 2 and 3.
    states.Add<FsmEnemyAttackBase>("FsmBossBrawlerBattleComboAttack0", combo(0, {leg0, leg1}));
    states.Add<FsmEnemyAttackBase>("FsmBossBrawlerBattleComboAttack1", combo(1, {punch1, punch2, leg2}));
    states.Add<FsmEnemyAttackBase>("FsmBossBrawlerBattleComboAttack2", combo(2, {punch0, leg0, leg1, leg3}));
    states.Add<FsmEnemyAttackBase>("FsmBossBrawlerBattleComboAttack3", combo(3, {punch0, punch1, punch2, punch3}));
    // Struck where he stands, he hits back at once: no ground press, and no pause after it.
    states.Add<FsmEnemyAttackBase>(kCounterFire,
                                   {.Animation = "CounterFire",
                                    .Snaps = false,
                                    .Entry = EntryVelocity::Keep,
                                    .Pauses = false,
                                    .AtEntry = {[](FsmEnemyLogicBase& state, float) { state.Fall(); },
                                                Act::Sound("BossBrawler/CounterFire.mp3", 0.02f)},
                                    .Events = {{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 2})}}});
    states.Add<BossAction>("FsmBossBrawlerAction", {.Animation = "Action"});
    states.Add<BossGloat>("FsmBossBrawlerTaunt", {.Animation = "Taunt"});
    states.Add<FsmEnemyWaitBase>(
        "FsmBossBrawlerWait",
        {.Animation = "Wait",
         .MessageKey = {"BossBrawlerTalkMessage_0", "BossBrawlerTalkMessage_1", "BossBrawlerTalkMessage_2"}});
    states.Add<BossManoeuvre>(kDash, {.Animation = "Dash"});
    states.Add<BossManoeuvre>(kTumble, {.Animation = "Tumble", .Backwards = true});
    states.Add<FsmEnemyOnHitBase>("FsmBossBrawlerOnHitBack", {.Animation = "OnHitBack"});
    states.Add<FsmEnemyOnHitBase>("FsmBossBrawlerOnHitFront", {.Animation = "OnHitFront"});
    states.Add<FsmEnemyVertigoBase>("FsmBossBrawlerVertigo", {.FallsHurt = false});
    // The hide time is worked out here, as the states are added, and not at the moment of death.
    states.Add<FsmEnemyDeadBase>("FsmBossBrawlerDead", {.HideCDTime = DeadBodyHideTime()});
  }

  // The index must be 0 to 3. The returned view points at a literal, so it may be kept for as long
  // as the state lives.
  static std::string_view ComboName(int index) {
    static constexpr std::array<std::string_view, 4> kNames{"ComboAttack0", "ComboAttack1", "ComboAttack2",
                                                            "ComboAttack3"};
    return kNames[index];
  }

  // Struck while he stands his ground, facing the hero with room ahead, he counters, at most once in its cool-down.
  void OnHit(const OnHitData& hit) override {
    // The base deals with the hit first, so the tests below see its outcome: a boss it has killed
    // or thrown out of his battle idle does not counter.
    BossEntity::OnHit(hit);
    ObjectBaseEntity* foe = CurrentEnemy();
    if (IsDeath() || !MayStrike(foe) || !States.IsIn<BrawlerBattleIdle>()) return;
    if (!CheckHorizontalDownGround(Forward(), Width(), Height() / 2) || !IsForwardHorizontalDirection(foe->Self())) {
      return;
    }
    // The cool-down starts when the last counter was left. If it has not run out, the hit has no
    // effect beyond what the base made of it.
    FsmWalkerLogicBase* counter = States.GetFsm(kCounterFire);
    if (counter && Clock::HasPassedSince(counter->LeaveStep, Settings(*this).CounterFireCDTime)) {
      States.ChangeFsm(*counter);
    }
  }
};

}  // namespace

// BossBrawlerEntityData is the type that Settings looks for. Paired with another data class, the
// Brawler would still run, but with the cool-downs of kDefaults.
void RegisterBossBrawler() { AddEnemyKind<BossBrawlerEntity, BossBrawlerEntityData>(40002, "ShowBossBrawlerEntity"); }

}  // namespace qv
