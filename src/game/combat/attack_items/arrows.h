// Arrows fly straight for a while, and then fall while their damage drops off. They are harmless while a bow holds
// them.
#pragma once

#include "game/combat/attack_items/attack_item.h"

namespace qv {

class ArrowItemBase : public AttackItem {
 public:
  float Gravity = 10;

  void Describe(Fields& fields) override;
  bool Reboundable(IBattleObject& victim, int attackID) override { return true; }

 protected:
  void OnUnspawn() override;
  void Shoot(float flyTime, float dropTime, Vec2 velocity, const BattleAttackData& attack);
  // Starts the straight flight, or starts it anew.
  void Fly(Vec2 velocity);
  void Halt();
  bool TouchesGround() const { return !m_shaft->Overlapping(GroundMask()).empty(); }

 private:
  void OnFixedStep() override;
  Routine ExcuteFlyAndDrop();

  // What meets walls. The hit shape reaches lower, for small opponents.
  Ref<Collider> m_shaft;
  float m_flyTime = 0;
  float m_dropTime = 0;
  RoutineSlot m_flight;
};

// The hero's. It sticks in a wall for a second, and a shield swallows it.
class ArrowItem : public ArrowItemBase {
 public:
  void SetData(float flyTime, float dropTime, Vec2 velocity, const BattleAttackData& attack);
  void Rebound(IBattleObject& defender, int attackID) override { Unspawn(); }

 private:
  void OnTriggerEnter(Collider& other) override { CheckTrigger(true); }
  void CheckTrigger(bool checkAllGround);
};

// A timed guard sends it back, through everyone on the archer's side.
class GirlArcherArrowItem : public ArrowItemBase {
 public:
  void SetData(float flyTime, float dropTime, Vec2 velocity, float reboundForce, const BattleAttackData& attack);
  void Rebound(IBattleObject& defender, int attackID) override;

 private:
  void OnTriggerEnter(Collider& other) override;

  float m_reboundForce = 0;
};

}  // namespace qv
