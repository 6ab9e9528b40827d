// A goblin that claws at close range and spits poison balls straight ahead, one at a time or in a burst.
#include "game/combat/attack_items/magic_balls.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// In front of its mouth, +x being ahead.
constexpr Vec2 kMouth{0.75f, 0.4f};
constexpr float kBallSeconds = 1;

void SendBall(GoblinVenomBallItem& ball, const BattleAttackData& attack, EnemyBaseEntity& goblin) {
  ball.SetData(attack, goblin.Forward(), kBallSeconds);
}

// Each "Fire" of a clip is one ball, with an attack id of its own, but only while the goblin still senses the hero.
EventAction Spit() {
  const EventAction release = Act::Release(&ItemObjectPoolComponent::CreateGoblinVenomBallItem, kMouth, SendBall);
  return [release](FsmEnemyLogicBase& state, float value) {
    if (state.Target()) release(state, value);
  };
}

FsmEnemyAttackBase::Options Spitting(std::string_view animation, bool takesAttackID) {
  return {.Animation = animation,
          .Snaps = false,
          .TakesAttackID = takesAttackID,
          .AttackType = BattleAttackType::PropAttack,
          .Events = {{"Fire", Spit()}, {"AttackBaseFire_Sound", Act::Sound("GoblinVenom/AttackBaseFire.mp3", 0.03f)}}};
}

struct GoblinVenomEntityData : EnemyBaseEntityData {};

class GoblinVenomEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmGoblinVenomDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmGoblinVenomPatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmGoblinVenomPatrolIdleAction");
    states.Add<FsmEnemyPatrolWalkBase>("FsmGoblinVenomPatrolWalk");
    // Running, it is too busy to flinch.
    states.Add<FsmEnemyPatrolRunBase>("FsmGoblinVenomPatrolRun", {.Flinches = false});
    states.Add<FsmEnemyBattleIdleBase>("FsmGoblinVenomBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmGoblinVenomTrackRun", {.LosesByDistanceAlone = true});
    states.Add<FsmEnemyAttackBase>(
        "FsmGoblinVenomBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Events = {{"AttackBaseNear_Sound", Act::Sound("GoblinVenom/AttackBaseNear.mp3", 0.08f)}}});
    states.Add<FsmEnemyAttackBase>("FsmGoblinVenomBattleAttackBaseFire", Spitting("AttackBaseFire", true));
    // A burst of balls, each with its own id, so the state needs none of its own.
    states.Add<FsmEnemyAttackBase>("FsmGoblinVenomBattleAttackBaseFireSeries", Spitting("AttackBaseFireSeries", false));
    states.Add<FsmEnemyOnHitBase>("FsmGoblinVenomOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmGoblinVenomVertigo");
    states.Add<FsmEnemyDeadBase>("FsmGoblinVenomDead");
  }
};

}  // namespace

void RegisterGoblinVenom() { AddEnemyKind<GoblinVenomEntity, GoblinVenomEntityData>(20033, "ShowGoblinVenomEntity"); }

}  // namespace qv
