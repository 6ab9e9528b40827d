// A chasm. A falling hero passes three areas: the camera lets go, the fall hurts, and the hero is put back on the
// nearest safe point. Any other character dies of it, and a pickup is sent back.
#pragma once

#include <vector>

#include "game/combat/battle_object.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/services/collider_listener.h"

namespace qv {

class FullDamageEffectItem : public TimedEffectItem {};

class DropTriggerListener : public Component, public IBattleObject, public IDamageProp {
 public:
  void Describe(Fields& fields) override;

  SceneObject& Self() const override { return Object(); }
  Vec2 Forward() const override { return Object().Up(); }
  CampType Camp() const override { return CampType::Neutrality; }
  float AttackValue() const override { return m_battleAttackValue; }
  float DefendValue() const override { return 100; }
  bool WithStandable(IBattleObject& victim, int attackID) override { return true; }
  DmagePropType Prop() const override { return m_prop; }

 private:
  void OnStarted() override;
  void OnEnterCameraArea(Collider& other);
  void OnEnterDamageArea(Collider& other);
  void OnEnterResetArea(Collider& other);
  float DamageTo(IBattleObject& victim) const;
  SceneObject* NearestSafePoint(Vec2 position) const;

  float m_damageValue = 50;  // to something of the hero's camp that is no character
  // So high that no defence softens the fall.
  float m_battleAttackValue = 1e8f;
  DmagePropType m_prop = DmagePropType::Chasm;
  // Without any, the hero goes to the nearest ground that is open to the sky.
  std::vector<Ref<SceneObject>> m_safePoints;
  std::vector<Ref<ColliderListener>> m_cameraCLSet;
  std::vector<Ref<ColliderListener>> m_damageCLSet;
  std::vector<Ref<ColliderListener>> m_resetSafePointCLSet;
};

}  // namespace qv
