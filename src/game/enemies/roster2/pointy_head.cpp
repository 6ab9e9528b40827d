// A guard behind a tall shield. Blows of the hero that strike the shield are thrown back; it thrusts, spins, and
// charges with a red streak behind it.
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/roster2/turn_aside.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// In the tables' measure of speed: a second of spinning creeps 12 units, one of charging 40.
constexpr float kSpinSpeed = 600;
constexpr float kChargeSpeed = 2000;
constexpr float kChargeSeconds = 0.3f;

// The states in which the shield is up. It is lowered to fidget, to thrust, and while it reels or falls.
constexpr std::string_view kShielded[] = {"FsmPointyHeadPatrolIdle",
                                          "FsmPointyHeadBattleIdle",
                                          "FsmPointyHeadTrackRun",
                                          "FsmPointyHeadPatrolRun",
                                          "FsmPointyHeadBattleAttackRotate",
                                          "FsmPointyHeadBattleAttackForwarding",
                                          "FsmPointyHeadBattleAttackForwardStart",
                                          "FsmPointyHeadBattleAttackForwardEnd"};

// Goes on at that speed while the floor goes on that many widths ahead and nobody stands within one; else stands.
void Advance(FsmEnemyLogicBase& state, float speed, float groundWidths, float step) {
  EnemyBaseEntity& body = state.Enemy();
  const bool isClear = state.HasFloor(body.Forward(), groundWidths) && state.IsClearOfOpponents(body.Forward(), 1);
  state.SetVelocity({isClear ? body.BodyDirection() * speed * step : 0, 0});
  if (isClear) body.ShowTrilFade();
}

// It creeps forward only between "EnableMove" events of 1 and 0.
class FsmPointyHeadBattleAttackRotate : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void OnEnter() override {
    m_enableMove = false;
    FsmEnemyAttackBase::OnEnter();
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    if (key == "EnableMove") m_enableMove = value != 0;
  }

  void Move(float step) override {
    if (!m_enableMove) return StandStill();
    Advance(*this, kSpinSpeed, 2, step);
  }

  bool m_enableMove = false;
};

// The run of the charge: a fixed time, straight on the way it faced when the charge began.
class FsmPointyHeadBattleAttackForwarding : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void Move(float step) override { Advance(*this, kChargeSpeed, 3, step); }
};

struct PointyHeadEntityData : EnemyBaseEntityData {};

class PointyHeadEntity : public StandardEnemy {
 public:
  // The combat has already weighed camps and dodges, and spent the attack id on it.
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override {
    if (!IsExposedTo(attacker, property)) return false;
    if (attacker.Camp() != CampType::Hero) return true;
    const bool fromBehind = IsDirection(attacker.GetAttackDirection(*this, attackID));
    if (fromBehind || !attacker.Reboundable(*this, attackID) || !IsShielded()) return true;

    Act::PlaySoundAt(*this, "PointyHead/ShieldCollision.mp3", 0.05f, 0.5f);
    TurnAside(*this, attacker);
    return false;
  }

 private:
  bool IsShielded() const { return std::ranges::find(kShielded, States.CurrentName()) != std::end(kShielded); }

  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmPointyHeadDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmPointyHeadPatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmPointyHeadPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmPointyHeadPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmPointyHeadBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmPointyHeadTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmPointyHeadBattleAttackBase",
        {.Animation = "AttackBase",
         .Events = {{"MoveForward_X", Act::Step({.Ground = 1, .Opponent = 1, .Factor = 4, .AfterImage = true})}}});
    states.Add<FsmPointyHeadBattleAttackRotate>(
        "FsmPointyHeadBattleAttackRotate",
        {.Animation = "AttackRotate",
         .Events = {
             kResetAttackID, kAddAttackIndex, {"RotateAttackSound", Act::Sound("PointyHead/RotateAttack.mp3", 0.2f)}}});
    // The three parts of the charge each warn the hero, and each can hit once.
    states.Add<FsmEnemyAttackBase>(
        "FsmPointyHeadBattleAttackForwardStart",
        {.Animation = "AttackForwardStart", .Snaps = false, .Next = "FsmPointyHeadBattleAttackForwarding"});
    states.Add<FsmPointyHeadBattleAttackForwarding>(
        "FsmPointyHeadBattleAttackForwarding",
        {.Animation = "AttackForwarding",
         .LoopSeconds = kChargeSeconds,
         .EndsPastLoop = true,
         .Next = "FsmPointyHeadBattleAttackForwardEnd",
         .AtEntry = {Act::Sound("PointyHead/ForwardAttack.mp3", 0.2f), Act::TrailOn()}});
    states.Add<FsmEnemyAttackBase>("FsmPointyHeadBattleAttackForwardEnd",
                                   {.Animation = "AttackForwardEnd", .Snaps = false});
    states.Add<FsmEnemyOnHitBase>("FsmPointyHeadOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmPointyHeadVertigo");
    states.Add<FsmEnemyDeadBase>("FsmPointyHeadDead");
  }
};

}  // namespace

void RegisterPointyHead() { AddEnemyKind<PointyHeadEntity, PointyHeadEntityData>(20005, "ShowPointyHeadEntity"); }

}  // namespace qv
