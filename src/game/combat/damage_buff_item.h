// Damage over time. Each buff is an icon over its victim, which is also the attacker that deals the ticks.
#pragma once

#include "engine/core/step_timer.h"
#include "game/combat/owned_attack.h"
#include "game/items/item_base.h"

namespace qv {

class DamageBuffItem : public ItemBase, public OwnedAttack {
 public:
  // From the pool of that kind.
  static DamageBuffItem* Create(DamageBuffType kind);

  // `owner` is the character that caused the buff.
  void SetData(DamageBuffType kind, IBattleObject& enemy, IBattleObject* owner, float damageRatio);

  SceneObject& Self() const override { return Object(); }
  CampType Camp() const override { return CampType::Null; }

 private:
  void OnFixedStep() override;
  void ExcuteDamage();

  DamageBuffType m_kind = DamageBuffType::Null;
  Ref<IBattleObject> m_enemy;
  float m_damageRatio = 1;
  StepTimer m_active;
  StepTimer m_sinceTick;
};

// One kind per damage buff; each is taken from and returned to its own pool, "BuffBleedIconItemObjectPool",
// "BuffIceIconItemObjectPool", "BuffFireIconItemObjectPool", "BuffPoisonIconItemObjectPool" and
// "BuffElectricIconItemObjectPool".
class BuffBleedIconItem : public DamageBuffItem {};
class BuffIceIconItem : public DamageBuffItem {};
class BuffFireIconItem : public DamageBuffItem {};
class BuffPoisonIconItem : public DamageBuffItem {};
class BuffElectricIconItem : public DamageBuffItem {};

}  // namespace qv
