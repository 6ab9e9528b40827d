// The contract of everything that attacks or can be hurt: characters, their projectiles, traps and doors.
#pragma once

#include "engine/scene/scene_object.h"
#include "game/tables/game_enums.h"

namespace qv {

class IBattleObject;

// One hit as its victim receives it.
struct OnHitData {
  Ref<IBattleObject> Attacker;  // the part that struck; null once it is gone
  int AttackID = 0;
  float DamageValue = 0;  // before the victim's own damage ratio
  float SpasticityValue = 0;
  float BreakValue = 0;
  float VertigoValue = 0;
  float RepelValue = 0;
  Vec2 RepelDirection;
  float AttackDamageRatio = 1;
  int BattleAttackLevel = 0;
  bool isCritical = false;
};

// The defaults describe a hazard: it stands for itself, cannot be hurt, and cannot be turned back or withstood.
class IBattleObject {
 public:
  BattlePropertyType BattleProperty = BattlePropertyType::Idle;
  BattleObjectStatusType Status = BattleObjectStatusType::Null;

  // Who is behind it: a projectile answers with the character that launched it. Null when that one is gone.
  virtual IBattleObject* Owner() { return this; }
  virtual SceneObject& Self() const = 0;
  virtual Vec2 Forward() const { return Self().Right(); }
  virtual CampType Camp() const = 0;
  virtual bool IsDeath() const { return false; }
  virtual float AttackValue() const = 0;
  virtual float DefendValue() const { return 0; }
  // Whether nothing can hurt it now, whatever the attack.
  virtual bool IsUnhurtable() const { return BattleProperty == BattlePropertyType::DisAttack; }

  // As a victim: whether it agrees to be hit, then the hit itself.
  virtual bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) {
    return false;
  }
  virtual void Attack(const OnHitData& hit) {}
  // Damage without any reaction.
  virtual void ApplyDamage(const OnHitData& hit) {}
  virtual void ReflectiveDamage(const OnHitData& hit) {}
  virtual void AddDamageBuffStatus(DamageBuffType kind, IBattleObject* attacker, float damageRatio) {}

  // As an attacker: a hit has landed, or a defender asks what a timed guard can do to the attack, and does it.
  virtual void AttackSuccess(IBattleObject& victim, const OnHitData& hit) {}
  virtual bool Reboundable(IBattleObject& victim, int attackID) { return false; }
  virtual void Rebound(IBattleObject& defender, int attackID) {}
  virtual bool WithStandable(IBattleObject& victim, int attackID) { return false; }
  virtual void WithStand(IBattleObject& defender, int attackID, int attackLevel) {}
  virtual Vec2 GetAttackDirection(IBattleObject& victim, int attackID) { return Forward(); }

 protected:
  virtual ~IBattleObject() = default;
};

// A hazard that the battle counters know by its kind.
class IDamageProp {
 public:
  virtual DmagePropType Prop() const = 0;

 protected:
  virtual ~IDamageProp() = default;
};

}  // namespace qv
