// The blade of a saw trap. It cuts the hero on its way from start to end, or enemies on its way back from a guard.
#pragma once

#include "engine/physics/physics.h"
#include "game/combat/battle_attack_data.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

// Unlike other attack items it has no character behind it.
class FlySawPitfallItem : public ItemBase, public IBattleObject, public IDamageProp, public ContactListener {
 public:
  // The hero loses a share of its hit points in place of the damage value.
  BattleAttackValueData Values{.DamageValue = 10,
                               .SpasticityValue = 10,
                               .BreakValue = 100,
                               .RepelValue = 10,
                               .RepelDirection = {-5, 0},
                               .BattleAttackLevel = 1};
  float AttackDamageRatio = 1;

  void Describe(Fields& fields) override;
  // It waits where it is, harmless, until it is told to fly.
  void SetData(SceneObject& start, SceneObject& end, bool isWithStandable, bool reboundable);
  void StartOrStopFly(bool value);

  SceneObject& Self() const override { return Object(); }
  CampType Camp() const override { return m_camp; }
  // So great that no defence counts.
  float AttackValue() const override { return 1e8f; }
  float DefendValue() const override { return 100; }
  DmagePropType Prop() const override { return DmagePropType::FlySaw; }

  void AttackSuccess(IBattleObject& victim, const OnHitData& hit) override;
  bool Reboundable(IBattleObject& victim, int attackID) override { return m_reboundable; }
  void Rebound(IBattleObject& defender, int attackID) override;
  bool WithStandable(IBattleObject& victim, int attackID) override { return m_isWithStandable; }
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override {
    return victim.Self().Position() - Position();
  }

 private:
  void OnUnspawn() override { m_fly = false; }
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override { AddObject(other); }
  // Whatever it touches while it flies, on the side that it cuts now, is cut.
  void AddObject(Collider& collision);
  void ExcuteDamage(const ColliderList& colliders);
  // Ends the flight that runs, and for true flies back to the start.
  void StartOrStopRebound(bool value);
  Routine FlyTo(Vec2 from, Ref<SceneObject> goal);

  Ref<SceneObject> m_tfBody;
  LayerMask m_heroLayer;
  LayerMask m_enemyLayer;
  float m_flySpeed = 15;
  float m_rotateSpeed = -360;

  Ref<SceneObject> m_tfStartPosition;
  Ref<SceneObject> m_tfEndPosition;
  CampType m_camp = CampType::Enemy;
  int m_attackID = 0;
  bool m_isWithStandable = true;
  bool m_reboundable = true;
  bool m_fly = false;
  RoutineSlot m_flight;
};

}  // namespace qv
