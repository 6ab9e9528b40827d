// The reaper, who notices the hero behind its back too. It reaps, throws a slow ball, and raises a whirlwind.
#include "game/combat/attack_items/lasting_areas.h"
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// What it conjures hurts again and again, and no dodge avoids it.
FsmEnemyAttackBase::Options Spell(std::string_view animation, EventTable events) {
  // Both spells are built here so that they cannot drift apart in how they hurt. The events are
  // taken by value and moved on, so each call needs its own table.
  return {.Animation = animation,
          .ContinueDamage = true,
          .AttackType = BattleAttackType::PropAttack,
          .AttackProperty = AttackPropertyType::IgnoreDodgeAttack,
          .Events = std::move(events)};
}

// Where the ball is released, as an offset given to Act::Release.
constexpr Vec2 kHands{0.8f, 0};

// The direction is read at the moment of release, so the ball leaves the way the reaper faces
// then.
void SendBall(DeathBallItem& ball, const BattleAttackData& attack, EnemyBaseEntity& death) {
  ball.SetData(death.Forward(), attack);
}

void RaiseWhirlWind(DeathWhirlWindItem& wind, const BattleAttackData& attack, EnemyBaseEntity& death) {
  // The wind is put at the reaper's feet before it gets its attack data. Because it is placed
  // here, its rule below passes a zero offset.
  wind.Object().SetPosition(death.FootPoint());
  wind.SetData(attack);
}

struct DeathEntityData : EnemyBaseEntityData {};

// The near blow is an ordinary attack with default damage options; the middle and far ones go
// through Spell.
class DeathEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmDeathDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmDeathPatrolIdle", {.Notices = Notice::InRange, .Fidgets = true});
    // The idle action and the run notice Anywhere, while the idle above is limited to InRange, so
    // the two settings must be changed separately.
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmDeathPatrolIdleAction", {.Notices = Notice::Anywhere});
    states.Add<FsmEnemyPatrolRunBase>("FsmDeathPatrolRun", {.Notices = Notice::Anywhere});
    states.Add<FsmEnemyBattleIdleBase>("FsmDeathBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmDeathTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmDeathBattleAttackBaseNear",
        {.Animation = "AttackBaseNear", .Events = {{"AttackBaseNearSound", Act::Sound("Death/AttackBaseNear.mp3")}}});
    // Two events in one animation: the sound and the ball can be timed apart.
    states.Add<FsmEnemyAttackBase>(
        "FsmDeathBattleAttackBaseMiddle",
        Spell("AttackBaseMiddle", {{"AttackForwardMiddleSound", Act::Sound("Death/AttackForwardMiddleSound.mp3")},
                                   {"Ball", Act::Release<DeathBallItem>(kHands, SendBall)}}));
    // Releases the wind and sets no sound rule of its own.
    states.Add<FsmEnemyAttackBase>(
        "FsmDeathBattleAttackBaseFar",
        Spell("AttackBaseFar", {{"WhirlWind", Act::Release<DeathWhirlWindItem>({0, 0}, RaiseWhirlWind)}}));
    states.Add<FsmEnemyOnHitBase>("FsmDeathOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmDeathVertigo");
    states.Add<FsmEnemyDeadBase>("FsmDeathDead", {.HideCDTime = std::nullopt});
  }
};

}  // namespace

void RegisterDeath() { AddEnemyKind<DeathEntity, DeathEntityData>(20014, "ShowDeathEntity"); }

}  // namespace qv
