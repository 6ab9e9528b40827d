// The gear warrior's ring of lightning. It grows harmlessly, shocks whom it touches at full size, and fades.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/combat/attack_items/attack_item.h"

namespace qv {

class ElectricRingItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  void SetData(const BattleAttackData& attack, float buffDamageRatio);

  void AttackSuccess(IBattleObject& victim, const OnHitData& hit) override;
  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override { return WayTo(victim); }
  // Stops a running ring and, when `value`, grows a new one.
  void StartOrStopScale(bool value, float scaleTime, float fadeTime);

 private:
  void OnSpawn() override { m_collider->SetEnabled(false); }
  void OnTriggerEnter(Collider& other) override { Strike({&other}); }
  Routine ExcuteScale(float scaleTime, float fadeTime);

  Ref<SpriteRenderer> m_spr;
  // The size and the opacity over its growth.
  Curve m_acScale;
  Curve m_acFade;
  float m_scaleTime = 0.3f;
  float m_attackCDTime = 0.2f;
  float m_fadeTime = 0.4f;
  RoutineSlot m_corScale;
};

}  // namespace qv
