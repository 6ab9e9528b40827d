// A demoness with two strikes, and a spinning charge in three stages.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// Used as LoopSeconds of the middle stage: it sets how long the charge animation loops, and so how
// far apart the start and the stop are.
constexpr float kChargeSeconds = 0.6f;
// The share of its speed that the slide loses in a second.
constexpr float kSlideDamping = 5;

// She slides to a halt, or stops short at an edge or an opponent.
class FsmBeautyDemonBattleAttackForwardEnd : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  // Runs in place of the base attack's movement, so the slide is decided anew at each step.
  void Move(float step) override {
    const Vec2 ahead = Enemy().Forward();
    // Both tests look one unit ahead in the direction she faces. Failing either one halts her at
    // once, without the gradual slowing below.
    if (!HasFloor(ahead, 1) || !IsClearOfOpponents(ahead, 1)) return StandStill();
    // Each call takes a share off the present speed. With a step of 0.02 the share is 0.02 * 5 =
    // 0.1, so a speed of 10 becomes 9. The vertical part is set to zero.
    SetVelocity({Lerp(Enemy().MoveVelocity.x, 0, step * kSlideDamping), 0});
  }
};

// The spinning sound, handed to the charge and then to the stop.
struct FsmBeautyDemonBattleAttackForwardingData : FsmEnemyAttackChainData {};
// Each ChainRecord names the data type that belongs to the state in its Next, so this one is used
// by the charge, not by the stop itself.
struct FsmBeautyDemonBattleAttackForwardEndData : FsmEnemyAttackChainData {};

// No fields of its own; it serves as the data type that RegisterBeautyDemon pairs with the entity.
struct BeautyDemonEntityData : EnemyBaseEntityData {};

// The charge is three registered states linked by name: start, loop and stop. The text in each
// Next must equal the name under which the following state is added.
class BeautyDemonEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    // One rule for all three stages of the charge, so that they advance with the same limits for
    // ground and opponents.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 3, .Opponent = 2, .AfterImage = true})};

    states.Add<FsmEnemyDropBase>("FsmBeautyDemonDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBeautyDemonPatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBeautyDemonPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmBeautyDemonPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmBeautyDemonBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmBeautyDemonTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmBeautyDemonBattleAttackBase0",
        {.Animation = "AttackBase_0", .Events = {{"AttackBase_0_Sound", Act::Sound("BeautyDemon/AttackBase_0.mp3")}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmBeautyDemonBattleAttackBase1",
        {.Animation = "AttackBase_1",
         .Events = {{"AttackBase_1_Sound", Act::Sound("BeautyDemon/AttackBase_1.mp3", 0.1f)}}});
    // The spinning sound begins here but is faded out two states later. That is why the record
    // passes through both links; without it the stop would not know which sound to fade.
    states.Add<FsmEnemyAttackBase>(
        "FsmBeautyDemonBattleAttackForwardStart",
        {.Animation = "AttackForwardStart",
         .Next = "FsmBeautyDemonBattleAttackForwarding",
         .Chained = true,
         .ChainRecord = ChainWith<FsmBeautyDemonBattleAttackForwardingData>,
         .Events = {step, {"AttackForwardRotate_Sound", Act::Sound("BeautyDemon/AttackForwardRotate.mp3")}}});
    // EndsPastLoop and LoopSeconds work together to bound this stage, after which Next leads to
    // the stop.
    states.Add<FsmEnemyAttackBase>("FsmBeautyDemonBattleAttackForwarding",
                                   {.Animation = "AttackForwarding",
                                    .LoopSeconds = kChargeSeconds,
                                    .EndsPastLoop = true,
                                    .Next = "FsmBeautyDemonBattleAttackForwardEnd",
                                    .Chained = true,
                                    .ChainRecord = ChainWith<FsmBeautyDemonBattleAttackForwardEndData>,
                                    .AtEntry = {Act::TrailOn()},
                                    .Events = {step, kResetAttackID}});
    // Uses the class above rather than the plain attack, for its slowing Move; its fade rule ends
    // the sound that the first stage started.
    states.Add<FsmBeautyDemonBattleAttackForwardEnd>(
        "FsmBeautyDemonBattleAttackForwardEnd",
        {.Animation = "AttackForwardEnd", .Events = {step, {"StopAttackForwardRotate_Sound", Act::FadeSound(0.1f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmBeautyDemonOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBeautyDemonVertigo");
    states.Add<FsmEnemyDeadBase>("FsmBeautyDemonDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

void RegisterBeautyDemon() { AddEnemyKind<BeautyDemonEntity, BeautyDemonEntityData>(20024, "ShowBeautyDemonEntity"); }

}  // namespace qv
