// Rotten eggs in three sizes. The smallest only trembles where it lies until the hero comes near.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// The event name and sound shared by both blows of the middle egg and the two shorter ones of the
// big egg. A change here is heard in all four attacks.
EventRule Swing() { return {"AttackBase_Sound", Act::Sound("BadEgg/AttackBase.mp3")}; }

// Adds no fields; it gives this size a data type of its own, which RegisterBadEggs pairs with the
// entity class.
struct BadEggSmallEntityData : EnemyBaseEntityData {};

// AddStates is private here because it is reached through the base class's virtual method. The
// small egg gets no patrol run, walk or idle action, so its patrol consists of the idle state
// alone.
class BadEggSmallEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmBadEggSmallDrop");
    // Fidgets stays unset, unlike in the two larger sizes, as this egg registers no idle action
    // state to go with it.
    states.Add<FsmEnemyPatrolIdleBase>("FsmBadEggSmallPatrolIdle", {.Animation = "Shake", .Notices = Notice::InRange});
    states.Add<FsmEnemyBattleIdleBase>("FsmBadEggSmallBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmBadEggSmallTrackRun");
    // This attack listens for its own event name, so it cannot use Swing, which answers to
    // AttackBase_Sound.
    states.Add<FsmEnemyAttackBase>(
        "FsmBadEggSmallBattleAttackBase",
        {.Animation = "AttackBase", .Events = {{"FireAttack_0_Sound", Act::Sound("BadEgg/FireAttack_0.mp3")}}});
    states.Add<FsmEnemyOnHitBase>("FsmBadEggSmallOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBadEggSmallVertigo");
    states.Add<FsmEnemyDeadBase>("FsmBadEggSmallDead", {.HideCDTime = std::nullopt});
  }
};

struct BadEggMiddleEntityData : EnemyBaseEntityData {};

// The middle egg adds what the small one lacks: an idle action, two ways of patrolling, and
// separate near and far blows.
class BadEggMiddleEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmBadEggMiddleDrop");
    // It sets no Animation, so the idle keeps the base state's choice where the small egg asks for
    // Shake.
    states.Add<FsmEnemyPatrolIdleBase>("FsmBadEggMiddlePatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBadEggMiddlePatrolIdleAction");
    // Running and walking both set FidgetsAtEdge, which goes with the idle action state registered
    // above; take that state away and these options must be looked at too.
    states.Add<FsmEnemyPatrolRunBase>("FsmBadEggMiddlePatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyPatrolWalkBase>("FsmBadEggMiddlePatrolWalk", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmBadEggMiddleBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmBadEggMiddleTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmBadEggMiddleBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear", .Events = {Swing()}});
    states.Add<FsmEnemyAttackBase>("FsmBadEggMiddleBattleAttackBaseFar",
                                   {.Animation = "AttackBaseFar", .Events = {Swing()}});
    states.Add<FsmEnemyOnHitBase>("FsmBadEggMiddleOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBadEggMiddleVertigo");
    states.Add<FsmEnemyDeadBase>("FsmBadEggMiddleDead", {.HideCDTime = std::nullopt});
  }
};

struct BadEggBigEntityData : EnemyBaseEntityData {};

// The same patrol set as the middle egg, with a third attack between near and far.
class BadEggBigEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmBadEggBigDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmBadEggBigPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmBadEggBigPatrolIdleAction");
    states.Add<FsmEnemyPatrolRunBase>("FsmBadEggBigPatrolRun", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyPatrolWalkBase>("FsmBadEggBigPatrolWalk", {.FidgetsAtEdge = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmBadEggBigBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmBadEggBigTrackRun");
    states.Add<FsmEnemyAttackBase>("FsmBadEggBigBattleAttackBaseNear",
                                   {.Animation = "AttackBaseNear", .Events = {Swing()}});
    states.Add<FsmEnemyAttackBase>("FsmBadEggBigBattleAttackBaseMiddle",
                                   {.Animation = "AttackBaseMiddle", .Events = {Swing()}});
    // The far blow has its own event and sound. With Swing in its place, a FireAttack_1_Sound
    // event would find no rule here.
    states.Add<FsmEnemyAttackBase>(
        "FsmBadEggBigBattleAttackBaseFar",
        {.Animation = "AttackBaseFar", .Events = {{"FireAttack_1_Sound", Act::Sound("BadEgg/FireAttack_1.mp3")}}});
    states.Add<FsmEnemyOnHitBase>("FsmBadEggBigOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmBadEggBigVertigo");
    states.Add<FsmEnemyDeadBase>("FsmBadEggBigDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

// The classes above are local to this file, so this function is what makes them known elsewhere.
// Each call ties one id to one entity class, its data type and its Show name; the ids must stay
// distinct.
void RegisterBadEggs() {
  AddEnemyKind<BadEggSmallEntity, BadEggSmallEntityData>(20016, "ShowBadEggSmallEntity");
  AddEnemyKind<BadEggMiddleEntity, BadEggMiddleEntityData>(20017, "ShowBadEggMiddleEntity");
  AddEnemyKind<BadEggBigEntity, BadEggBigEntityData>(20018, "ShowBadEggBigEntity");
}

}  // namespace qv
