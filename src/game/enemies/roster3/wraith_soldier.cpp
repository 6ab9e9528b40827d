// The ghost of a soldier in rusted armour, with a glaive. Its clips step it forward and back as its blows need.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

struct WraithSoldierEntityData : EnemyBaseEntityData {};

class WraithSoldierEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    // A negative value steps back, if there is floor behind. It does not mind walking into the hero.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Signed = true})};

    states.Add<FsmEnemyDropBase>("FsmWraithSoldierDrop");
    // The idle is not given Fidgets here; the patrol run has FidgetsAtEdge instead.
    states.Add<FsmEnemyPatrolIdleBase>("FsmWraithSoldierPatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmWraithSoldierPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmWraithSoldierPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmWraithSoldierBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmWraithSoldierTrackRun");
    // With Snaps off, each step asks StayOnGround instead of HoldGround, so a floating body is not
    // set down first. The other two attacks do the same. This table has no reset rule, so the
    // whole clip strikes under one attack ID.
    states.Add<FsmEnemyAttackBase>(
        "FsmWraithSoldierBattleAttackNear",
        {.Animation = "AttackNear",
         .Snaps = false,
         .Events = {step, {"Attack_0_Sound", Act::Sound("WraithSoldier/Attack_0.mp3", 0.08f)}}});
    // A fresh attack ID lets a later blow of the same clip hurt the same victim again, and the
    // attack index picks which hit of the table it deals. The table must cover each index the clip
    // reaches: with three hits, 0 to 2 are valid, while 3 logs an error and repeats the hit used
    // before.
    states.Add<FsmEnemyAttackBase>("FsmWraithSoldierBattleAttackRotate",
                                   {.Animation = "AttackRotate",
                                    .Snaps = false,
                                    .Events = {kResetAttackID,
                                               kAddAttackIndex,
                                               step,
                                               {"Attack_2_Sound", Act::Sound("WraithSoldier/Attack_2.mp3", 0.08f)},
                                               {"AttackRotateSound", Act::Sound("WraithSoldier/AttackRotate.mp3")}}});
    // The ID can be renewed here but no rule moves the index, so repeated blows all deal the first
    // hit.
    states.Add<FsmEnemyAttackBase>(
        "FsmWraithSoldierBattleAttackFar",
        {.Animation = "AttackFar",
         .Snaps = false,
         .Events = {kResetAttackID, step, {"Attack_1_Sound", Act::Sound("WraithSoldier/Attack_1.mp3", 0.06f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmWraithSoldierOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmWraithSoldierVertigo");
    states.Add<FsmEnemyDeadBase>("FsmWraithSoldierDead");
  }
};

}  // namespace

void RegisterWraithSoldier() {
  AddEnemyKind<WraithSoldierEntity, WraithSoldierEntityData>(20010, "ShowWraithSoldierEntity");
}

}  // namespace qv
