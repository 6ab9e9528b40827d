// What an enemy shows before it hurts: a mark over its head, and the line that its shot will take.
#pragma once

#include "engine/render/effects/ribbons.h"
#include "game/items/effects/timed_effect_item.h"

namespace qv {

class WarnTipItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // The mark springs up, and then stays for `delayTime`.
  void SetData(float delayTime);

 private:
  void OnUnspawn() override { m_goEffect->SetActive(false); }
  Routine Play(float delayTime);

  Ref<SceneObject> m_goEffect;
  Ref<SceneObject> m_tfTip;
  Vec2 m_startPosition;
  Vec2 m_endPosition;
  Curve m_ac;
  float m_moveTime = 0.3f;
  EffectSound m_sound;
};

// It has noticed the hero; it is about to strike.
class WarnBattleTipItem : public WarnTipItem {};
class WarnAttackTipItem : public WarnTipItem {};

class AttackDirectionLineItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // The two ends are in the world.
  void SetData(float delayTime, Vec2 start, Vec2 end);

 private:
  void OnUnspawn() override { m_effect->Material = nullptr; }
  Routine Scroll(float delayTime, float length);

  Ref<LineRenderer> m_effect;
  MaterialPtr m_mat;  // each use scrolls a copy
  Ref<SceneObject> m_goStartPoint;
  Ref<SceneObject> m_goEndPoint;
  float m_speed = 3;
};

}  // namespace qv
