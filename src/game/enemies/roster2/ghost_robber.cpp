// A hooded thief half made of mist, with a long knife. Only what it can see can hurt it; its far cut and its spin
// carry it at the hero in short dashes that leave after-images.
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

struct GhostRobberEntityData : EnemyBaseEntityData {};

class GhostRobberEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    // A dash needs two widths of floor ahead and no opponent within them, so it stops in front of the hero.
    const EventRule dash{"MoveForward_X", Act::Step({.Ground = 2, .Opponent = 2, .AfterImage = true})};

    states.Add<FsmEnemyDropBase>("FsmGhostRobberDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmGhostRobberPatrolIdle");
    states.Add<FsmEnemyPatrolRunBase>("FsmGhostRobberPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmGhostRobberBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmGhostRobberTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmGhostRobberBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Events = {{"AttackBaseNear_Sound", Act::Sound("GhostRobber/AttackBaseNear.mp3", 0.04f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmGhostRobberBattleAttackBaseFar",
        {.Animation = "AttackBaseFar",
         .Events = {
             kResetAttackID, dash, {"AttackBaseFar_Sound", Act::Sound("GhostRobber/AttackBaseFar.mp3", 0.08f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmGhostRobberBattleAttackForwardRotate",
        {.Animation = "AttackForwardRotate",
         .Events = {
             kResetAttackID, dash, {"AttackForwardRotate_Sound", Act::Sound("GhostRobber/AttackForwardRotate.mp3")}}});
    states.Add<FsmEnemyOnHitBase>("FsmGhostRobberOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmGhostRobberVertigo");
    states.Add<FsmEnemyDeadBase>("FsmGhostRobberDead");
  }
};

}  // namespace

void RegisterGhostRobber() { AddEnemyKind<GhostRobberEntity, GhostRobberEntityData>(20025, "ShowGhostRobberEntity"); }

}  // namespace qv
