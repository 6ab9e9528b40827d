// Traps that hurt what stands in their area: spikes, and the electric pole.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/combat/battle_object.h"
#include "game/services/collider_listener.h"
#include "game/tables/battle_values.h"
#include "game/world/mechanisms/trap_courses.h"

namespace qv {

void DescribeTrapValues(Fields& fields, BattleAttackValueData& values);

// It takes a share of a hero's health, by its kind, and a fixed damage from anyone else.
class AreaTrap : public Component, public IBattleObject, public IDamageProp, public TrapCourse {
 public:
  void Describe(Fields& fields) override;

  SceneObject& Self() const override { return Object(); }
  CampType Camp() const override { return m_camp; }
  float AttackValue() const override { return m_battleAttackValue; }
  float DefendValue() const override { return 100; }
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override {
    return victim.Self().Position() - Position();
  }
  DmagePropType Prop() const override { return m_prop; }
  void SetProp(DmagePropType prop) { m_prop = prop; }

 protected:
  AreaTrap(DmagePropType prop, CampType camp) : m_prop(prop), m_camp(camp) {}

  virtual bool IsArmed() const { return true; }
  virtual int NextAttackID() const = 0;
  virtual BattleAttackType AttackType() const = 0;

  Ref<ColliderListener> m_cl;
  float DamageCDTime = 0.5f;  // between two hits on one victim

 private:
  void OnCreated() override;
  // Its trigger areas.
  std::optional<Rect> Course() const override;
  void OnTouch(Collider& other);
  void OnLeave(Collider& other);
  void Hit(Collider& collider, IBattleObject& victim);

  DmagePropType m_prop;
  CampType m_camp;
  LayerMask m_mask{"Player"};
  BattleAttackValueData m_values{.DamageValue = 10,
                                 .SpasticityValue = 10,
                                 .BreakValue = 100,
                                 .RepelValue = 10,
                                 .RepelDirection = {-5, 0},
                                 .BattleAttackLevel = 1};
  float AttackDamageRatio = 1;
  // So high that no defence softens a hit.
  float m_battleAttackValue = 1e8f;
  std::map<const IBattleObject*, std::int64_t> StayTriggerDict;  // the step on which each one in the area was last hit
  // Its trigger colliders, found at the first look.
  mutable std::optional<std::vector<Ref<Collider>>> m_triggers;
};

class PitfallSpineFunction : public AreaTrap {
 public:
  PitfallSpineFunction() : AreaTrap(DmagePropType::Spine, CampType::Enemy) {}
  void Describe(Fields& fields) override;

  bool WithStandable(IBattleObject& victim, int attackID) override { return IsWithStandable; }
  void AttackSuccess(IBattleObject& victim, const OnHitData& hit) override;

 private:
  int NextAttackID() const override;
  BattleAttackType AttackType() const override { return BattleAttackType::SelfAttack; }

  bool IsWithStandable = false;
};

// Its current goes on and off in a fixed rhythm, and electrifies.
class PoleItem : public AreaTrap {
 public:
  PoleItem() : AreaTrap(DmagePropType::Pole, CampType::Null) {}
  void Describe(Fields& fields) override;

  void AttackSuccess(IBattleObject& victim, const OnHitData& hit) override;

 private:
  bool IsArmed() const override { return m_armed; }
  int NextAttackID() const override;
  BattleAttackType AttackType() const override { return BattleAttackType::PropAttack; }
  void OnEnabled() override { m_cycle.Start(*this, Cycle()); }
  Routine Cycle();
  void SetCurrent(bool on);

  Ref<SceneObject> m_goEffect;
  float m_delayTime = 0;
  float m_showTime = 1;
  float m_hideTime = 0.5f;
  bool m_armed = false;  // otherwise the current is only for show
  RoutineSlot m_cycle;
};

}  // namespace qv
