// The spearmaiden: two thrusts, a stepping series of them, and a lunge that leaves a dark streak behind her.
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/enemies/standard/streak_attack.h"

namespace qv {
namespace {

// The streak stays where the lunge left it for this long.
constexpr float kTrailSeconds = 1;

const EventRule kThrustSound{"AttackBaseSound", Act::Sound("GirlSpear/AttackBase.mp3")};
// Each delivery is one push, as long as there is floor two widths ahead.
const EventRule kStepForward{"MoveForward_X", Act::Step({.Ground = 2, .AfterImage = true})};

struct GirlSpearEntityData : EnemyBaseEntityData {};

class GirlSpearEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmGirlSpearDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmGirlSpearPatrolIdle");
    states.Add<FsmEnemyPatrolWalkBase>("FsmGirlSpearPatrolWalk");
    states.Add<FsmEnemyPatrolRunBase>("FsmGirlSpearPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmGirlSpearBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmGirlSpearTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmGirlSpearBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear", .Events = {kThrustSound}});
    states.Add<FsmEnemyAttackBase>("FsmGirlSpearBattleAttackBaseMiddle",
                                   {.Animation = "AttackBaseMiddle", .Events = {kThrustSound}});
    states.Add<FsmEnemyAttackBase>("FsmGirlSpearBattleAttackSeries",
                                   {.Animation = "AttackSeries", .Events = {kThrustSound, kStepForward}});
    // A dark streak follows her through the lunge.
    states.Add<FsmEnemyStreakAttackBase>(
        "FsmGirlSpearBattleAttackForward",
        {{.Animation = "AttackForward",
          .Events = {{"AttackForwardSound", Act::Sound("GirlSpear/AttackForward.mp3")}, kStepForward, kResetAttackID}},
         LightTrailStyle::Black});
    states.Add<FsmEnemyOnHitBase>("FsmGirlSpearOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmGirlSpearVertigo");
    states.Add<FsmEnemyDeadBase>("FsmGirlSpearDead");
  }
};

}  // namespace

void RegisterGirlSpear() { AddEnemyKind<GirlSpearEntity, GirlSpearEntityData>(20007, "ShowGirlSpearEntity"); }

}  // namespace qv
