// Blood that lasts: the drip of a wound, and a stain on the wall behind a kill.
#pragma once

#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

// It drips until its owner returns it.
class BleedItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData();

  // Drops that are already falling stay.
  void SetEmission(bool emits) { m_ps->Emission = emits; }

 private:
  void OnUnspawn() override { m_ps->Object().SetActive(false); }

  Ref<ParticleSystem> m_ps;
};

class WallBloodItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // One of the stains appears, stays for `delayTime` and slowly fades.
  void SetData(float delayTime);

 private:
  Routine Stain(float delayTime);

  Ref<SpriteRenderer> m_currentSprite;
  std::vector<SpritePtr> m_stains;
  float m_minAlpha = 0;
  float m_maxAlpha = 0.6f;
};

// All that an enemy's death throws off, along `direction`. `body` is its facing pose and `bodySize` its capsule's.
void ShowDeathBurst(const Pose& body, Vec2 bodySize, Vec2 direction);

}  // namespace qv
