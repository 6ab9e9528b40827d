/*
 * Adapts timed effects to size, ground, water style or a second stage. The choice is made on the
 * children or scale of the effect before Show switches it on.
 */
#include "game/items/effects/varied_effect_items.h"

namespace qv {

void ShotExplosionItem::SetData(float delayTime, bool playSound, Vec2 effectSize) {
  m_goEffect->SetLocalScale(effectSize);
  Show(delayTime);
  if (playSound) m_sound.Play(Position());
}

void RunDustItem::SetData(float delayTime, GroundType ground) {
  HideAllEffect();
  for (SceneObject* dust : m_goEffect->Children()) {
    // Matching is by name, so ground without a child of that name shows no dust, yet the item
    // still runs its time and returns.
    if (dust->Name == EnumName(ground)) dust->SetActive(true);
  }
  Show(delayTime);
}

void RunDustItem::HideAllEffect() {
  for (SceneObject* dust : m_goEffect->Children()) dust->SetActive(false);
}

void WaterEffectItem::SetData(int styleIndex) {
  for (int style = 0; style < m_goEffect->ChildCount(); ++style)
    m_goEffect->Child(style).SetActive(style == styleIndex);
  // Runs for an unknown style too, so the item still goes back; it then shows no child, logs a
  // warning and plays no sound.
  Show({});
  const bool isKnown = styleIndex >= 0 && styleIndex < m_goEffect->ChildCount();
  if (!isKnown) return Log::Warning("{} has no style {}", Object().Name, styleIndex);
  m_sound.Play(Position());
}

void SnowGirlWindstormItem::Describe(Fields& fields) {
  TimedEffectItem::Describe(fields);
  fields("Force", m_goForce);
  fields("ForceDelayTime", m_forceDelayTime);
  fields("DelayUnSpawnTime", m_DelayUnSpawnTime);
}

void SnowGirlWindstormItem::OnSpawn() {
  TimedEffectItem::OnSpawn();
  // The item may have been returned in mid-blow, with its force still on.
  m_goForce->SetActive(false);
}

void SnowGirlWindstormItem::SetData() {
  // The lifetime covers both stages: by default 1 + 1 = 2 seconds, with the force on for the
  // first.
  TimedEffectItem::SetData(m_forceDelayTime + m_DelayUnSpawnTime);
  StartRoutine(Blow());
}

Routine SnowGirlWindstormItem::Blow() {
  m_goForce->SetActive(true);
  co_await Seconds(m_forceDelayTime);
  m_goForce->SetActive(false);
}

}  // namespace qv
