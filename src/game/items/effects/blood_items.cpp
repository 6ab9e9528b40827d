/*
 * Starts and times the blood effects. The stain runs as one routine that ends by returning the
 * item, while the death burst only spawns other effects, which then live on their own.
 */
#include "game/items/effects/blood_items.h"

#include "engine/core/random.h"
#include "game/items/effects/debris_items.h"
#include "game/items/effects/frame_effect_items.h"
#include "game/services/tween.h"

namespace qv {
namespace {

constexpr float kStainFadeInSeconds = 0.1f;
constexpr float kStainFadeOutSeconds = 3;
constexpr float kExplosionSeconds = 5;

}  // namespace

void BleedItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Particles", m_ps);
}

// Both switches are needed: the last return left the object inactive, and its owner may have
// stopped the emission before that.
void BleedItem::SetData() {
  SetEmission(true);
  m_ps->Object().SetActive(true);
}

void WallBloodItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("CurrentSprite", m_currentSprite);
  fields("Stains", m_stains);
  fields("MinAlpha", m_minAlpha);
  fields("MaxAlpha", m_maxAlpha);
}

void WallBloodItem::SetData(float delayTime) {
  m_currentSprite->Sprite = Random::Pick(m_stains);
  StartRoutine(Stain(delayTime));
}

// With a delayTime of 2 the stain lasts 0.1 + 2 + 3 = 5.1 seconds.
Routine WallBloodItem::Stain(float delayTime) {
  float& alpha = m_currentSprite->Color.a;
  co_await Tween(kStainFadeInSeconds, [&](float done) { alpha = Lerp(m_minAlpha, m_maxAlpha, done); });
  co_await Seconds(delayTime);
  co_await Tween(kStainFadeOutSeconds, [&](float done) { alpha = Lerp(m_maxAlpha, m_minAlpha, done); });
  Unspawn();
}

void ShowDeathBurst(const Pose& body, Vec2 bodySize, Vec2 direction) {
  // The jets point along the blow, while the explosion and debris keep the body's own pose.
  const Pose jet = Pose::Along(body.Position, direction);
  ShowEffect<BloodExplosionItem>(body, kExplosionSeconds);
  ShowEffect<SpriteBloodJetItem>(jet, "SpriteBloodJet_2");
  ShowEffect<BloodBlockJetItem>(jet);
  ShowEffect<BloodPointJetItem>(jet);
  ShowEffect<DebrisItem>(body, bodySize, direction);
}

}  // namespace qv
