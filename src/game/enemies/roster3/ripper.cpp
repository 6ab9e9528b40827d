// A gaunt thing with knives for fingers. It slashes close, lunges from further off and spins into the hero from afar,
// and it takes no blow from an attacker it cannot see.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

struct RipperEntityData : EnemyBaseEntityData {};

class RipperEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    // It stops short of a ledge one body width away, and of the hero two widths away.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 1, .Opponent = 2, .AfterImage = true})};

    states.Add<FsmEnemyDropBase>("FsmRipperDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmRipperPatrolIdle");
    // Its fidget is the start of its next patrol, and no blow cuts it short.
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmRipperPatrolIdleAction",
                                             {.Notices = Notice::AheadInRange, .MovesOn = true, .Flinches = false});
    states.Add<FsmEnemyPatrolRunBase>("FsmRipperPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmRipperBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmRipperTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmRipperBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("Ripper/AttackBaseNear.mp3", 0.04f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmRipperBattleAttackBaseFar",
        {.Animation = "AttackBaseFar",
         .Snaps = false,
         .Events = {kResetAttackID, step, {"AttackBaseFar_Sound", Act::Sound("Ripper/AttackBaseFar.mp3", 0.08f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmRipperBattleAttackForwardRotate",
        {.Animation = "AttackForwardRotate",
         .Snaps = false,
         .Events = {kResetAttackID,
                    step,
                    {"AttackForwardRotate_Sound", Act::Sound("Ripper/AttackForwardRotate.mp3", 0.04f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmRipperOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmRipperVertigo");
    states.Add<FsmEnemyDeadBase>("FsmRipperDead");
  }
};

}  // namespace

void RegisterRipper() { AddEnemyKind<RipperEntity, RipperEntityData>(20031, "ShowRipperEntity"); }

}  // namespace qv
