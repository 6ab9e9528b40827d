// A scarecrow come down from its pole, that shambles after the hero and lays about it with its pitchfork.
#include "game/enemies/roster1/train_scare_crow.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// Its straw legs carry it no faster than a walk, however it runs.
constexpr Pace kShamble = Pace::Walk;

class ScareCrowEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmScareCrowDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmScareCrowPatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmScareCrowPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmScareCrowPatrolRun",
                                      {.Animation = "Run", .Speed = kShamble, .FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmScareCrowBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmScareCrowTrackRun", {.Animation = "Run", .Speed = kShamble});
    // The first strike plays the first clip.
    states.Add<FsmEnemyAttackBase>(
        "FsmScareCrowBattleAttackBase1",
        {.Animation = "Attack_0", .Events = {{"Attack_0_Sound", Act::Sound("ScareCrow/Attack_0.mp3", 0.03f)}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmScareCrowBattleAttackBase2",
        {.Animation = "Attack_1", .Events = {{"Attack_1_Sound", Act::Sound("ScareCrow/Attack_1.mp3", 0.03f)}}});
    states.Add<FsmEnemyOnHitBase>("FsmScareCrowOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmScareCrowVertigo");
    states.Add<FsmEnemyDeadBase>("FsmScareCrowDead");
  }
};

}  // namespace

// The training dummy is shown with the same data; only the type id tells them apart.
void RegisterScareCrow() { AddEnemyKind<ScareCrowEntity, ScareCrowEntityData>(20002, "ShowScareCrowEntity"); }

}  // namespace qv
