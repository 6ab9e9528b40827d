// A minotaur that runs the hero down, and follows one blow of its axe with more.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// An empty type of its own, passed with the entity class to AddEnemyKind.
struct BullKingEntityData : EnemyBaseEntityData {};

// Three axe attacks share the rules built at the top of AddStates. Changing one of those rules
// changes each attack that lists it.
class BullKingEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    // Unlike the lunges of other enemies in this roster, this step is Signed and sets neither an
    // Opponent limit nor an after-image.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Signed = true})};
    const EventRule swing{"Attack_0_Sound", Act::Sound("BullKing/Attack_0.mp3", 0.08f)};
    const EventRule whirl{"AttackRotateSound", Act::Sound("BullKing/AttackRotate.mp3")};

    states.Add<FsmEnemyDropBase>("FsmBullKingDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBullKingPatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBullKingPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmBullKingPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmBullKingBattleIdle");
    // Relentless is set on the chase alone; patrol and battle idle keep their defaults.
    states.Add<FsmEnemyTrackRunBase>("FsmBullKingTrackRun", {.Relentless = true});
    states.Add<FsmEnemyAttackBase>("FsmBullKingBattleAttackBase", {.Animation = "AttackBase", .Events = {step, swing}});
    // The whirling attack lists both the swing and the whirl, as its animation can raise either
    // event.
    states.Add<FsmEnemyAttackBase>(
        "FsmBullKingBattleAttackRotate",
        {.Animation = "AttackRotate", .Events = {step, swing, whirl, kResetAttackID, kAddAttackIndex}});
    // The series and the whirl carry the attack ID and attack index rules, which the single blow
    // above leaves out.
    states.Add<FsmEnemyAttackBase>(
        "FsmBullKingBattleAttackSeries",
        {.Animation = "AttackSeries", .Events = {step, swing, kResetAttackID, kAddAttackIndex}});
    states.Add<FsmEnemyOnHitBase>("FsmBullKingOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBullKingVertigo");
    states.Add<FsmEnemyDeadBase>("FsmBullKingDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

void RegisterBullKing() { AddEnemyKind<BullKingEntity, BullKingEntityData>(20009, "ShowBullKingEntity"); }

}  // namespace qv
