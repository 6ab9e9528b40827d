/*
 * SetData arms the ring and starts a single routine that runs its whole life: growth along two
 * curves, a hold with the collider on, a fade, and Unspawn. The collider decides when it hurts,
 * since strikes come from OnTriggerEnter and OnSpawn leaves it off. AttackSuccess adds a brief
 * lightning line from the victim to the ring.
 */
#include "game/combat/attack_items/electric_ring_item.h"

#include "game/items/effects/electric_line.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"

namespace qv {

void ElectricRingItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Sprite", m_spr);
  fields("Scale", m_acScale);
  fields("Fade", m_acFade);
  fields("ScaleTime", m_scaleTime);
  fields("AttackCDTime", m_attackCDTime);
  fields("FadeTime", m_fadeTime);
}

void ElectricRingItem::SetData(const BattleAttackData& attack, float buffDamageRatio) {
  constexpr SoundCue kSound{
      .Path = "Sounds/Attacks/Enemy/GearWarrior/ElectricRing.mp3", .StartTime = 0.05f, .SpatialBlend = 1};
  Arm(attack);
  m_buffDamageRatio = buffDamageRatio;
  kSound.Play(Position());
  StartOrStopScale(true, m_scaleTime, m_fadeTime);
}

void ElectricRingItem::StartOrStopScale(bool value, float scaleTime, float fadeTime) {
  m_corScale.StartOrStop(*this, value, ExcuteScale(scaleTime, fadeTime));
}

void ElectricRingItem::AttackSuccess(IBattleObject& victim, const OnHitData& hit) {
  constexpr float kLinkSeconds = 0.2f;
  AttackItem::AttackSuccess(victim, hit);
  ShowEffect(&ItemObjectPoolComponent::CreateElectricLineItem, {}, kLinkSeconds, victim.Self(), Object(),
             /*lineIndex=*/0);
}

Routine ElectricRingItem::ExcuteScale(float scaleTime, float fadeTime) {
  constexpr float kDangerousShareOfFade = 0.5f;
  co_await Tween(scaleTime, [this](float done) {
    m_spr->Object().SetLocalScale(Vec2(m_acScale.Evaluate(done)));
    m_spr->Color.a = m_acFade.Evaluate(done);
  });
  m_collider->SetEnabled(true);
  co_await Seconds(m_attackCDTime);
  co_await Tween(fadeTime, [this](float done) {
    m_spr->Color.a = 1 - done;
    // The ring still hurts while at least half visible. With the default times, the collider is on
    // for the 0.2 s hold and the first 0.2 s of the 0.4 s fade.
    m_collider->SetEnabled(done <= kDangerousShareOfFade);
  });
  Unspawn();
}

}  // namespace qv
