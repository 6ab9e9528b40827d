// A hulking beast of the snowfields, which swipes near, lunges further and leaps in from afar. It always runs.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

struct SnowMonsterEntityData : EnemyBaseEntityData {};

class SnowMonsterEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmSnowMonsterDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmSnowMonsterPatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmSnowMonsterPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmSnowMonsterPatrolRun", {.FidgetsAtEdge = true});
    // Its second patrol move is a run like the first, which a hit does not interrupt.
    states.Add<FsmEnemyPatrolRunBase>("FsmSnowMonsterPatrolWalk", {.FidgetsAtEdge = true, .Flinches = false});
    states.Add<FsmEnemyBattleIdleBase>("FsmSnowMonsterBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmSnowMonsterTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmSnowMonsterBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Snaps = false,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("SnowMonster/AttackBaseNear.mp3", 0.03f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmSnowMonsterBattleAttackBaseMiddle",
        {.Animation = "AttackBaseMiddle",
         .Snaps = false,
         .Events = {{"AttackBaseMiddle_Sound", Act::Sound("SnowMonster/AttackBaseMiddle.mp3", 0.05f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmSnowMonsterBattleAttackBaseFar",
        {.Animation = "AttackBaseFar",
         .Snaps = false,
         .Events = {{"AttackBaseFar_Sound", Act::Sound("SnowMonster/AttackBaseFar.mp3", 0.06f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmSnowMonsterOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmSnowMonsterVertigo");
    states.Add<FsmEnemyDeadBase>("FsmSnowMonsterDead");
  }
};

}  // namespace

void RegisterSnowMonster() { AddEnemyKind<SnowMonsterEntity, SnowMonsterEntityData>(20034, "ShowSnowMonsterEntity"); }

}  // namespace qv
