// Waves that run along the ground. Each segment grows, hurts, raises the next one a step further, and fades.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/combat/attack_items/attack_item.h"

namespace qv {

class GroundWaveItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  // `index` more segments follow, unless a wall or a ledge comes first. They all carry the same attack id.
  void SetData(const BattleAttackData& attack, Vec2 direction, int index, float delayTime, float fadeTime,
               const ContactFilter& filter, float buffDamageRatio = 1);

  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override { return WayTo(victim); }

 private:
  virtual Routine ExcuteDamage() = 0;
  Routine ExcuteScaleAnimation();
  Routine ExcuteNext(Vec2 direction, int index, float delayTime, float fadeTime);
  Routine ExcuteDelayUnspawn(float delayTime, float fadeTime);
  void ChooseLooks();

  Ref<SceneObject> m_tfParent;
  // Each child of the parent is a set of look-alikes, of which one is shown.
  std::vector<Ref<SpriteRenderer>> m_shown;
  float m_delayNextTime = 0.04f;
  float m_distance = 0.8f;

 protected:
  float m_scaleTime = 0.1f;
};

// The shock wave of a blow on the ground. It hurts on its first two physics steps.
class GroundAttackStorageItem : public GroundWaveItem {
  Routine ExcuteDamage() override;
};

// Spikes of ice, which hurt while they grow.
class GroundAttackIceItem : public GroundWaveItem {
  Routine ExcuteDamage() override;
};

}  // namespace qv
