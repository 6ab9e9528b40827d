// A part of the level that counts as a combatant, and refuses every attack.
#pragma once

#include "engine/scene/component.h"
#include "game/combat/battle_object.h"

namespace qv {

// The combat values are plain fields that the scene can set, and nothing in this class changes
// them, so m_isDeath keeps the value it was given.
class SceneObjectEntity : public Component, public IBattleObject {
 public:
  void Describe(Fields& fields) override {
    fields("Camp", m_camp);
    fields("IsDeath", m_isDeath);
    fields("AttackValue", m_attackValue);
    fields("DefendValue", m_defendValue);
  }

  SceneObject& Self() const override { return Object(); }
  CampType Camp() const override { return m_camp; }
  bool IsDeath() const override { return m_isDeath; }
  float AttackValue() const override { return m_attackValue; }
  float DefendValue() const override { return m_defendValue; }
  // Points from this object to the victim and isn't normalised: from (1, 0) to (4, 4) it is (3,
  // 4), of length 5. The attack id plays no part.
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override {
    return victim.Self().Position() - Position();
  }

 protected:
  CampType m_camp = CampType::Enemy;
  bool m_isDeath = false;
  float m_attackValue = 100;
  float m_defendValue = 100;
};

}  // namespace qv
