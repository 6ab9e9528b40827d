// A beam that charges, burns and rests in turn. It runs from its emitter along the emitter's up axis to the first
// thing in its way, and hurts only that, at most every half second.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/render/effects/ribbons.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/battle_object.h"
#include "game/services/collider_listener.h"
#include "game/tables/battle_values.h"
#include "game/world/mechanisms/trap_courses.h"

namespace qv {

class LaserTrap : public Component, public IBattleObject, public IDamageProp, public TrapCourse {
 public:
  void Describe(Fields& fields) override;

  void StartRun(bool value);
  void ShowOrHide(bool value);
  bool IsBeamOn() const { return m_enabled; }
  // Where the beam ends now.
  Vec2 BeamEnd() const { return Vec2(m_pss[1]); }

  SceneObject& Self() const override { return Object(); }
  CampType Camp() const override { return CampType::Null; }
  float AttackValue() const override { return m_battleAttackValue; }
  float DefendValue() const override { return m_battleDefend; }
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override {
    return victim.Self().Position() - Position();
  }
  DmagePropType Prop() const override { return DmagePropType::Laser; }

 private:
  void OnCreated() override;
  void OnStarted() override;
  // Its hit area, whether the beam burns or not.
  std::optional<Rect> Course() const override;
  void OnLateUpdate() override;
  Routine ExcuteRun();
  std::optional<CastHit> CastBeam() const;
  void OnTouch(Collider& other);
  void OnLeave(Collider& other);
  void Attack(Collider& collider, IBattleObject& enemy);

  std::vector<SpritePtr> m_sprites;
  Ref<SpriteRenderer> m_spr;
  Ref<LineRenderer> Effect;
  Ref<SceneObject> m_tfLaserPoint;
  std::string m_mainTex = "_MainTex";
  Ref<SceneObject> m_tfLimitPoint;
  float m_maxDistance = 100;
  LayerMask m_mask{"Ground", "Player"};
  float m_speed = 30;
  float m_speedOffset = 0.3f;
  float m_scaleRatio = 0.5f;  // repeats of the beam's picture a unit
  Ref<BoxCollider> m_box;
  Ref<ColliderListener> m_cl;
  float m_attackCDTime = 0.5f;
  BattleAttackValueData data{.DamageValue = 20, .SpasticityValue = 10, .BreakValue = 100, .RepelValue = 8};
  float AttackDamageRatio = 1;
  float CriticalProbability = 0;
  int BattleAttackLevel = 1;
  bool m_enableWaitTime = true;
  float m_startWaitTime = 0.5f;
  float m_attackTime = 1;
  float m_waitTime = 1;

  std::array<Vec3, 2> m_pss{};
  float m_distance = 0;
  Vec2 m_offset, m_scale{1, 1};
  bool m_enabled = false;
  // The step on which each victim in the area was last hurt; none before the first.
  std::map<const IBattleObject*, std::optional<std::int64_t>> m_attackCDTimes;
  std::optional<Vec3> m_cachedTarget;
  float m_battleAttackValue = 1e8f;
  float m_battleDefend = 100;
  RoutineSlot m_corRun;
};

}  // namespace qv
