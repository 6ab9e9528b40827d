// A ghoul that bites, and rushes in biting.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// Has no fields beyond the base data; registration needs a type for each kind.
struct CorpseEaterEntityData : EnemyBaseEntityData {};

// No idle action state is registered, and so neither the idle nor the run sets a fidget option.
class CorpseEaterEntity : public SightOnlyEnemy {
  void AddStates(EnemyStates& states) override {
    // Both attacks raise the same event name, so one rule gives them the same bite sound.
    const EventRule bite{"AttackBase_Sound", Act::Sound("CorpseEater/AttackBase.mp3")};
    // Used by the rush alone; the near bite has no step rule and gets no movement from its events.
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 1, .Opponent = 1, .AfterImage = true})};

    states.Add<FsmEnemyDropBase>("FsmCorpseEaterDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmCorpseEaterPatrolIdle");
    states.Add<FsmEnemyPatrolRunBase>("FsmCorpseEaterPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmCorpseEaterBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmCorpseEaterTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmCorpseEaterBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear", .Snaps = false, .Events = {bite}});
    // The rush adds the step and the attack ID reset to the bite, and leaves Snaps at its default,
    // which the near bite turns off.
    states.Add<FsmEnemyAttackBase>("FsmCorpseEaterBattleAttackBaseForward",
                                   {.Animation = "AttackBaseForward", .Events = {bite, step, kResetAttackID}});
    states.Add<FsmEnemyOnHitBase>("FsmCorpseEaterOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmCorpseEaterVertigo");
    states.Add<FsmEnemyDeadBase>("FsmCorpseEaterDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

void RegisterCorpseEater() { AddEnemyKind<CorpseEaterEntity, CorpseEaterEntityData>(20028, "ShowCorpseEaterEntity"); }

}  // namespace qv
