// The training dummy. It can be knocked down, frozen, stunned and destroyed, but never flinches and never moves.
#include "game/enemies/roster1/train_scare_crow.h"

#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

class TrainScareCrowEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmTrainScareCrowDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmTrainScareCrowPatrolIdle", {.Notices = Notice::Never, .Flinches = false});
    states.Add<FsmEnemyBattleIdleBase>("FsmTrainScareCrowBattleIdle", {.Passive = true});
    states.Add<FsmEnemyOnHitBase>("FsmTrainScareCrowOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmTrainScareCrowVertigo");
    states.Add<FsmEnemyDeadBase>("FsmTrainScareCrowDead");
  }
};

}  // namespace

void RegisterTrainScareCrow() {
  AddEnemyKind<TrainScareCrowEntity, ScareCrowEntityData>(20000, "ShowTrainScareCrowEntity");
}

}  // namespace qv
