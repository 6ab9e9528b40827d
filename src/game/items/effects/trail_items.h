// Streaks behind a character that lunges or dashes. Their creator attaches them, and says when they go.
#pragma once

#include "engine/render/effects/ribbons.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

class TrailLineItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData(Color startColor, Color endColor, float startWidth, float fadeTime);

  void Hide() { Unspawn(); }
  // It goes on drawing until then.
  void DelayHide(float delayTime);

 private:
  void OnUnspawn() override { m_effect->Object().SetActive(false); }

  Ref<TrailRenderer> m_effect;
};

// In the order of the template's children.
enum class LightTrailStyle { Black, Red, Silver };

class MoveTrailLightPointItem : public ItemBase {
 public:
  void SetData(LightTrailStyle style);
  // Leaves the character, to die away where it is, and goes back after `delayTime`. False calls the return off.
  void StartDelayHide(bool value, float delayTime);

 private:
  void OnUnspawn() override;

  RoutineSlot m_delayHide;
};

}  // namespace qv
