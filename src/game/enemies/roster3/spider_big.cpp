// A spider as big as a boar, which bites, and leaps at the hero trailing red.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/leap_attack.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

struct SpiderBigEntityData : EnemyBaseEntityData {};

class SpiderBigEntity : public StandardEnemy {
  // The leap and the bite are the only attacks registered here. Patrol and tracking both use walk
  // states handed Pace::Run, so there is no separate run state to keep in step with them.
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmSpiderBigDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmSpiderBigPatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmSpiderBigPatrolIdleAction");
    states.Add<FsmEnemyPatrolWalkBase>("FsmSpiderBigPatrolWalk", {.Speed = Pace::Run});
    states.Add<FsmEnemyBattleIdleBase>("FsmSpiderBigBattleIdle");
    states.Add<FsmEnemyTrackWalkBase>("FsmSpiderBigTrackWalk", {.Speed = Pace::Run});
    // No Animation is named, so the attack plays the default clip, "Attack". Its sound waits for
    // that clip's "AttackSound" event.
    states.Add<FsmEnemyAttackBase>("FsmSpiderBigBattleAttackBase",
                                   {.Events = {{"AttackSound", Act::Sound("SpiderBig/Attack.mp3", 0)}}});
    // The trail and the jump sound are entry actions, so unlike the bite's sound they need no
    // event in the clip.
    states.Add<FsmEnemyGuardedLeapBase>(
        "FsmSpiderBigBattleJumpAttack",
        {.Animation = "JumpAttack", .AtEntry = {Act::TrailOn(kLeapTrail), Act::Sound("SpiderBig/Jump.mp3", 0)}});
    states.Add<FsmEnemyOnHitBase>("FsmSpiderBigOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmSpiderBigVertigo");
    states.Add<FsmEnemyDeadBase>("FsmSpiderBigDead");
  }
};

}  // namespace

void RegisterSpiderBig() { AddEnemyKind<SpiderBigEntity, SpiderBigEntityData>(20003, "ShowSpiderBigEntity"); }

}  // namespace qv
