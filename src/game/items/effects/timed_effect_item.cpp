/*
 * Shows an effect for a set time and then returns it to its pool. OnSpawn hides the effect, Show
 * reveals it and starts the countdown, and SetData adds the sound at the item's position.
 */
#include "game/items/effects/timed_effect_item.h"

#include "game/services/sound_cue.h"

namespace qv {

void EffectSound::Describe(Fields& fields) {
  fields("Path", Path);
  fields("StartTime", StartTime);
  fields("Volume", Volume);
  fields("SpatialBlend", SpatialBlend);
}

void EffectSound::Play(Vec2 position) const {
  if (!Path.empty()) SoundCue{Path, StartTime, Volume, SpatialBlend}.Play(position);
}

void TimedEffectItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_goEffect);
  fields("Sound", m_sound);
  fields("AutoDelayUnspawnTime", m_autoDelayUnspawnTime);
}

void TimedEffectItem::OnSpawn() { m_goEffect->SetActive(false); }

void TimedEffectItem::SetData(std::optional<float> delayTime) {
  Show(delayTime);
  m_sound.Play(Position());
}

void TimedEffectItem::Show(std::optional<float> delayTime) {
  m_goEffect->SetActive(true);
  // Only a missing time falls back to the template's; an explicit 0 is used as given.
  StartOrStopDelayUnspawn(true, delayTime.value_or(m_autoDelayUnspawnTime));
}

void TimedEffectItem::StartOrStopDelayUnspawn(bool value, float delayTime) {
  // One slot holds the countdown, so a new one replaces the old and two returns cannot overlap.
  m_delayUnspawn.StartOrStop(*this, value, UnspawnAfter(delayTime));
}

}  // namespace qv
