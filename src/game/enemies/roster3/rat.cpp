// A rat as big as a dog, with quills down its back. It notices the hero behind it too, and curls up to spin through
// the air at it: forward, trailing red, or straight up.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/leap_attack.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

struct RatEntityData : EnemyBaseEntityData {};

class RatEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    const EventRule cry{"Cry_Sound", Act::Sound("Rat/Cry.mp3", 0)};

    states.Add<FsmEnemyDropBase>("FsmRatDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmRatPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmRatPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmRatPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmRatBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmRatTrackRun");
    // A second take-off lets the first trail fade before it draws another.
    states.Add<FsmEnemyGuardedLeapBase>(
        "FsmRatBattleAttackRotate",
        {.Animation = "AttackRotate", .Events = {cry, {"JumpStart", Act::TrailOn(kLeapTrail)}}});
    states.Add<FsmEnemyGuardedLeapBase>("FsmRatBattleAttackRotateReverse",
                                        {.Animation = "AttackRotateReverse", .Events = {cry}});
    states.Add<FsmEnemyOnHitBase>("FsmRatOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmRatVertigo");
    states.Add<FsmEnemyDeadBase>("FsmRatDead");
  }
};

}  // namespace

void RegisterRat() { AddEnemyKind<RatEntity, RatEntityData>(20021, "ShowRatEntity"); }

}  // namespace qv
