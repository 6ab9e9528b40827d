// A slow headsman whose long attack carries him forward.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// An empty data type that keeps this kind distinct at registration.
struct ExecutionerEntityData : EnemyBaseEntityData {};

// He registers no idle action, and his patrol idle and run therefore set no fidget options.
class ExecutionerEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmExecutionerDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmExecutionerPatrolIdle");
    states.Add<FsmEnemyPatrolRunBase>("FsmExecutionerPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmExecutionerBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmExecutionerTrackRun");
    // The near blow has a sound rule and no step, so its events do not move him.
    states.Add<FsmEnemyAttackBase>(
        "FsmExecutionerBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("Executioner/AttackBaseNear.mp3")}}});
    // The advance comes from the MoveForward_X rule, so it happens when the animation raises that
    // event, not on entry. Ground and Opponent are separate limits of that step. Snaps is off here
    // as in the near blow.
    states.Add<FsmEnemyAttackBase>(
        "FsmExecutionerBattleAttackBaseFar",
        {.Animation = "AttackBaseFar",
         .Snaps = false,
         .Events = {{"AttackBaseFar_Sound", Act::Sound("Executioner/AttackBaseFar.mp3", 0.08f)},
                    {"MoveForward_X", Act::Step({.Ground = 1, .Opponent = 2, .AfterImage = true})},
                    kResetAttackID}});
    states.Add<FsmEnemyOnHitBase>("FsmExecutionerOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmExecutionerVertigo");
    states.Add<FsmEnemyDeadBase>("FsmExecutionerDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

// Makes the otherwise file-local entity known under its id and Show name.
void RegisterExecutioner() { AddEnemyKind<ExecutionerEntity, ExecutionerEntityData>(20032, "ShowExecutionerEntity"); }

}  // namespace qv
