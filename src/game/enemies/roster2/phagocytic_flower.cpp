// A man-eating bloom that shuffles on its leaves, turns to the hero wherever it stands, and bites.
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// Builds an enemy wholly from standard states, with no state class, event handler or data field of
// its own. AddStates names each state and sets the few options that depart from the defaults, and
// RegisterPhagocyticFlower binds the entity and its data type to kind 20019.
struct PhagocyticFlowerEntityData : EnemyBaseEntityData {};

class PhagocyticFlowerEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmPhagocyticFlowerDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmPhagocyticFlowerPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmPhagocyticFlowerPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmPhagocyticFlowerPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmPhagocyticFlowerBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmPhagocyticFlowerTrackRun");
    // Its only attack. The clip's event plays the sound of the bite, and no Next is named, so no
    // further attack state is chained to it.
    states.Add<FsmEnemyAttackBase>(
        "FsmPhagocyticFlowerBattleAttackBase",
        {.Animation = "AttackBase",
         .Events = {{"AttackBase_Sound", Act::Sound("PhagocyticFlower/AttackBase.mp3", 0)}}});
    states.Add<FsmEnemyOnHitBase>("FsmPhagocyticFlowerOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmPhagocyticFlowerVertigo");
    states.Add<FsmEnemyDeadBase>("FsmPhagocyticFlowerDead");
  }
};

}  // namespace

void RegisterPhagocyticFlower() {
  AddEnemyKind<PhagocyticFlowerEntity, PhagocyticFlowerEntityData>(20019, "ShowPhagocyticFlowerEntity");
}

}  // namespace qv
