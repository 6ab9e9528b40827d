// Effects that show what a character is doing or suffering: stun stars, shields, a blink and after-images.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/items/effects/timed_effect_item.h"

namespace qv {

// It needs no data, and circles until the stun state returns it.
class VertigoStarItem : public ItemBase {};

// The bubble around an enemy that refuses a blow. It swells, holds and fades.
class ShieldEffectItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData() { StartRoutine(Play()); }

 private:
  Routine Play();

  Ref<SpriteRenderer> m_spr;
  Curve m_ac;  // its scale as it appears
  float m_scaleRatio = 0.5f;
  float m_startFadeTime = 0.1f;
  float m_delayTime = 0.5f;
  float m_hideFadeTime = 0.4f;
};

// The shield that the hero thrusts forward with a counter.
class DefendCounterFireEffectItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData() { StartRoutine(Play()); }

 private:
  void OnUnspawn() override { m_goEffect->SetActive(false); }
  Routine Play();

  float m_delayHideTime = 0.5f;
  Ref<SceneObject> m_goEffect;
  Ref<SpriteRenderer> m_sprShield;
  Vec2 m_startPoint;
  Vec2 m_endPoint;
  Curve m_acvScale;
  Curve m_acvMove;
  Curve m_acvFade;
};

// A streak from where a character stood to wherever it is now.
class QuickSilverFlashEffectItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  void SetData(Vec2 startPosition, SceneObject& target, float moveTime);
  // Ends the flight, and for true starts it anew from the start position.
  void StartOrStopMoving(bool value);

 private:
  void OnUnspawn() override { m_goEffect->SetActive(false); }
  Routine Chase();

  Ref<SceneObject> m_goEffect;
  float m_delayHideTime = 1;
  Vec2 m_startPosition;
  Ref<SceneObject> m_target;
  float m_moveTime = 0;
  RoutineSlot m_moving;
};

// An after-image.
class SpriteFadeItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // Takes on the pose and looks of `body`, and fades from the alpha `startFade` within `delayTime`.
  void SetData(const SpriteRenderer& body, float delayTime, float startFade);

 private:
  Routine Fade(float delayTime, float startFade);

  Ref<SpriteRenderer> m_sprr;
};

}  // namespace qv
