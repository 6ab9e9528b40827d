// A dung beetle the size of a boulder. It snaps, butts, and curls up to roll through the hero; and it takes no blow
// from an attacker it cannot see.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// How long it rolls between curling up and opening again.
constexpr float kMovingTime = 0.6f;

struct ScarabEntityData : EnemyBaseEntityData {};

// They hand the rumble on: from the curl to the roll, and from the roll to the end.
struct FsmScarabBattleAttackRollingData : FsmEnemyAttackChainData {};
struct FsmScarabBattleAttackRollEndData : FsmEnemyAttackChainData {};

class ScarabEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    // It stops short of a ledge two body widths away, and of the hero one width away.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 1, .AfterImage = true})};

    states.Add<FsmEnemyDropBase>("FsmScarabDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmScarabPatrolIdle");
    states.Add<FsmEnemyPatrolRunBase>("FsmScarabPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmScarabBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmScarabTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmScarabBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("Scarab/AttackBaseNear.mp3", 0.04f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmScarabBattleAttackBaseForward",
        {.Animation = "AttackBaseForward",
         .Events = {step, {"AttackBaseForward_Sound", Act::Sound("Scarab/AttackBaseForward.mp3")}}});

    // The roll is one attack in three links, which hand on its rumble.
    states.Add<FsmEnemyAttackBase>("FsmScarabBattleAttackRollStart",
                                   {.Animation = "AttackRollStart",
                                    .Next = "FsmScarabBattleAttackRolling",
                                    .Chained = true,
                                    .ChainRecord = ChainWith<FsmScarabBattleAttackRollingData>,
                                    .Events = {step, {"AttackRoll_Sound", Act::Sound("Scarab/AttackRoll.mp3")}}});
    states.Add<FsmEnemyAttackBase>("FsmScarabBattleAttackRolling",
                                   {.Animation = "AttackRolling",
                                    .LoopSeconds = kMovingTime,
                                    .Announces = false,
                                    .Next = "FsmScarabBattleAttackRollEnd",
                                    .Chained = true,
                                    .ChainRecord = ChainWith<FsmScarabBattleAttackRollEndData>,
                                    .Events = {kResetAttackID, step}});
    states.Add<FsmEnemyAttackBase>("FsmScarabBattleAttackRollEnd",
                                   {.Animation = "AttackRollEnd",
                                    .Announces = false,
                                    .Events = {step, {"StopAttackRoll_Sound", Act::FadeSound(0.2f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmScarabOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmScarabVertigo");
    states.Add<FsmEnemyDeadBase>("FsmScarabDead");
  }
};

}  // namespace

void RegisterScarab() { AddEnemyKind<ScarabEntity, ScarabEntityData>(20026, "ShowScarabEntity"); }

}  // namespace qv
