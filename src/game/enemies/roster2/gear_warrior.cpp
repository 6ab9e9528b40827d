// A clockwork knight with a geared mace. Its farthest blow also throws a ring of lightning ahead of it.
#include "game/combat/attack_items/electric_ring_item.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// One unit ahead of the body.
constexpr Vec2 kRingPoint{1, 0};

// The ring shocks through a dodge and needs no line of sight, whatever the blow that raised it.
void RaiseRing(ElectricRingItem& ring, const BattleAttackData& attack, EnemyBaseEntity& warrior) {
  BattleAttackData shock = attack;
  shock.AttackProperty = AttackPropertyType::IgnoreVisableWithDodgeAttack;
  shock.AttackType = BattleAttackType::PropAttack;
  ring.SetData(shock, warrior.BuffDamageRatios().BuffElectricDamageRatio);
}

struct GearWarriorEntityData : EnemyBaseEntityData {};

class GearWarriorEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmGearWarriorDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmGearWarriorPatrolIdle", {.Notices = Notice::InRange});
    states.Add<FsmEnemyPatrolRunBase>("FsmGearWarriorPatrolRun");
    states.Add<FsmEnemyBattleIdleBase>("FsmGearWarriorBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmGearWarriorTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmGearWarriorBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .StandsStillFirst = true,
         .Events = {{"AttackBaseNear_Sound", Act::Sound("GearWarrior/AttackBaseNear.mp3")}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmGearWarriorBattleAttackBaseMiddle",
        {.Animation = "AttackBaseMiddle",
         .StandsStillFirst = true,
         .Events = {{"AttackBaseMiddle_Sound", Act::Sound("GearWarrior/AttackBaseMiddle.mp3")}}});
    states.Add<FsmEnemyAttackBase>(
        "FsmGearWarriorBattleAttackBaseFar",
        {.Animation = "AttackBaseFar",
         .StandsStillFirst = true,
         .Events = {{"ElectricAttack", Act::Release<ElectricRingItem>(kRingPoint, RaiseRing)}}});
    states.Add<FsmEnemyOnHitBase>("FsmGearWarriorOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmGearWarriorVertigo");
    states.Add<FsmEnemyDeadBase>("FsmGearWarriorDead");
  }
};

}  // namespace

void RegisterGearWarrior() { AddEnemyKind<GearWarriorEntity, GearWarriorEntityData>(20023, "ShowGearWarriorEntity"); }

}  // namespace qv
