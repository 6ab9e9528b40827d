// A flower that has pulled up its roots. It senses a hero behind it too, and lashes out with its head.
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

struct WalkingFlowerEntityData : EnemyBaseEntityData {};

class WalkingFlowerEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmWalkingFlowerDrop");
    // Only this state is given Notice::InRange. The two patrol states below name no Notices and
    // keep their default.
    states.Add<FsmEnemyPatrolIdleBase>("FsmWalkingFlowerPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmWalkingFlowerPatrolIdleAction");
    // Both gaits carry the same edge option, so a change to one usually belongs in the other as
    // well.
    states.Add<FsmEnemyPatrolRunBase>("FsmWalkingFlowerPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyPatrolWalkBase>("FsmWalkingFlowerPatrolWalk", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmWalkingFlowerBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmWalkingFlowerTrackRun");
    // Nothing in this table moves AttackIndex or renews the attack ID. Each hit frame therefore
    // deals entry 0 of the state's hits, under the ID taken on entry.
    states.Add<FsmEnemyAttackBase>(
        "FsmWalkingFlowerBattleAttackBase",
        {.Animation = "AttackBase", .Events = {{"AttackBase_Sound", Act::Sound("WalkingFlower/AttackBase.mp3", 0)}}});
    states.Add<FsmEnemyOnHitBase>("FsmWalkingFlowerOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmWalkingFlowerVertigo");
    states.Add<FsmEnemyDeadBase>("FsmWalkingFlowerDead");
  }
};

}  // namespace

// The types above sit in an unnamed namespace, so other files can reach this kind only through
// this call.
void RegisterWalkingFlower() {
  AddEnemyKind<WalkingFlowerEntity, WalkingFlowerEntityData>(20020, "ShowWalkingFlowerEntity");
}

}  // namespace qv
