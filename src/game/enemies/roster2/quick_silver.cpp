// QuickSilver, a fencer in silver who guards while it waits, chases or steps back, and who flashes to the hero's
// back whenever it cannot strike from where it stands.
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/roster2/turn_aside.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/status_items.h"

namespace qv {
namespace {

// The streak catches up with it this fast.
constexpr float kStreakSeconds = 0.1f;

const EventRule kQuickMoveSound{"QuickMoveSound", Act::LastingSound("QuickSilver/QuickMove.mp3", 0.02f)};
const EventRule kBlowSound{"AttackBaseSound", Act::Sound("QuickSilver/AttackBase.mp3", 0.05f)};

// Behind the hero, else in front of it, else on its spot: wherever it finds floor and room.
std::optional<Vec2> FlashPoint(const FsmEnemyLogicBase& state) {
  const ObjectBaseEntity* hero = state.Target();
  return hero ? state.Enemy().GetEnemyBodyBackFollowPoint(*hero) : std::nullopt;
}

class FsmQuickSilverBattleAttackFlash : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  // The place is chosen now, and kept even if the hero moves before the jump.
  void OnEnter() override {
    m_point = FlashPoint(*this);
    if (!m_point) return EnterBattleIdle(false);
    FaceTarget();
    FsmEnemyAttackBase::OnEnter();
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    if (key == "StartMove" && Target()) Jump();
  }

  // A streak runs from where it stood to where it lands.
  void Jump() {
    EnemyBaseEntity& body = Enemy();
    if (auto* streak = MyGameEntry::MyItemObjectPool->CreateQuickSilverFlashEffectItem(body.FacingPose())) {
      body.AddItem(*streak);
      streak->SetData(body.Position(), body.Object(), kStreakSeconds);
    }
    body.Object().SetPosition(*m_point);
    FaceTarget();
  }

  std::optional<Vec2> m_point;
};

// It may flash to a hero that it cannot strike from where it stands, but never to one who cannot be hurt.
bool TryFlash(FsmEnemyLogicBase& state) {
  if (!state.Enemy().MayStrike(state.Target()) || !FlashPoint(state)) return false;
  state.Enemy().States.SetFsm<FsmQuickSilverBattleAttackFlash>();
  return true;
}

// It notices any hero that it could attack, wherever that stands, and flashes to one that it cannot.
template <class Patrol>
class FlashingPatrol : public Patrol {
 public:
  using Patrol::Patrol;

 protected:
  bool TryNotice() override { return Patrol::TryNotice() || TryFlash(*this); }
};

// The reach of its attacks counts the height of the hero too.
class FsmQuickSilverBattleIdle : public FsmEnemyBattleIdleBase {
 public:
  FsmQuickSilverBattleIdle(EnemyBaseEntity& enemy, Options options)
      : FsmEnemyBattleIdleBase(enemy, {.WholeDistance = true}) {}

 protected:
  // A hero level with it and ahead, but too near to chase, it waits for. Any other it flashes to.
  bool TryChase(ObjectBaseEntity& hero, const TargetSurvey& survey) override {
    if (FsmEnemyBattleIdleBase::TryChase(hero, survey)) return true;
    return !Enemy().IsForwardHorizontalDirection(hero.Self()) && TryFlash(*this);
  }

  void WaitForTarget(float step) override {
    if (!TryFlash(*this)) FsmEnemyBattleIdleBase::WaitForTarget(step);
  }
};

class FsmQuickSilverDefend : public FsmEnemyDefendBase {
 public:
  using FsmEnemyDefendBase::FsmEnemyDefendBase;

 private:
  void OnEnter() override {
    FsmEnemyDefendBase::OnEnter();
    if (!Target()) return;
    FaceTarget();
    Act::PlaySoundAt(Enemy(), "QuickSilver/Defend.mp3", 0);
  }
};

// A leap backwards, taken only with floor and nobody within two widths behind.
class FsmQuickSilverMoveBack : public FsmEnemyMoveBackBase {
 public:
  using FsmEnemyMoveBackBase::FsmEnemyMoveBackBase;

 private:
  void OnEnter() override {
    const Vec2 behind = -Enemy().Forward();
    if (!HasFloor(behind, 2) || !IsClearOfOpponents(behind, 2)) return EnterBattleIdle(false);
    FsmEnemyMoveBackBase::OnEnter();
  }
};

struct QuickSilverEntityData : EnemyBaseEntityData {};

class QuickSilverEntity : public StandardEnemy {
 public:
  // While it waits it guards against the hero; while it chases or steps back, against anybody.
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override {
    if (!IsExposedTo(attacker, property)) return false;
    const std::string_view state = States.CurrentName();
    const bool waits = state == "FsmQuickSilverBattleIdle" && attacker.Camp() == CampType::Hero;
    const bool moves = state == "FsmQuickSilverTrackRun" || state == "FsmQuickSilverMoveBack";
    if (!waits && !moves) return StandardEnemy::RequestAttack(attacker, attackID, property, attackLevel);

    States.SetFsm<FsmQuickSilverDefend>();
    TurnAside(*this, attacker);
    return false;
  }

 private:
  void AddStates(EnemyStates& states) override {
    const Act::StepRule dart{.Ground = 2, .Opponent = 2, .AfterImage = true};

    states.Add<FsmEnemyDropBase>("FsmQuickSilverDrop");
    states.Add<FlashingPatrol<FsmEnemyPatrolIdleBase>>("FsmQuickSilverPatrolIdle",
                                                       {.Notices = Notice::Anywhere, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmQuickSilverPatrolIdleAction", {.Notices = Notice::Anywhere});
    states.Add<FlashingPatrol<FsmEnemyPatrolRunBase>>("FsmQuickSilverPatrolRun", {.Notices = Notice::Anywhere});
    states.Add<FsmQuickSilverBattleIdle>("FsmQuickSilverBattleIdle");
    states.Add<FsmEnemyTrackRunBase>(
        "FsmQuickSilverTrackRun",
        {.Animation = "TrackRun", .Events = {{"MoveForward_X", Act::Step(dart)}, kQuickMoveSound}});
    states.Add<FsmEnemyAttackBase>("FsmQuickSilverBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear",
                                    .Events = {{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 2})},
                                               {"AttackLegSound", Act::Sound("QuickSilver/AttackLeg.mp3", 0)}}});
    states.Add<FsmEnemyAttackBase>("FsmQuickSilverBattleAttackBaseMiddle",
                                   {.Animation = "AttackBaseMiddle",
                                    .Events = {kResetAttackID,
                                               kAddAttackIndex,
                                               {"MoveForward_X", Act::Step({.Ground = 4, .AfterImage = true})},
                                               kBlowSound}});
    states.Add<FsmQuickSilverBattleAttackFlash>(
        "FsmQuickSilverBattleAttackFlash",
        {.Animation = "AttackFlash",
         .Pauses = false,
         .Events = {{"AttackFlashSound", Act::Sound("QuickSilver/AttackFlash.mp3", 0.02f)}, kBlowSound}});
    states.Add<FsmEnemyOnHitBase>("FsmQuickSilverOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmQuickSilverVertigo");
    states.Add<FsmQuickSilverMoveBack>(
        "FsmQuickSilverMoveBack",
        {.Events = {{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 2, .Signed = true, .AfterImage = true})},
                    kQuickMoveSound}});
    states.Add<FsmQuickSilverDefend>("FsmQuickSilverDefend");
    states.Add<FsmEnemyDeadBase>("FsmQuickSilverDead");
  }
};

}  // namespace

void RegisterQuickSilver() { AddEnemyKind<QuickSilverEntity, QuickSilverEntityData>(20013, "ShowQuickSilverEntity"); }

}  // namespace qv
