#include "game/items/effects/timed_effect_item.h"

namespace qv {

void TimedEffectItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Effect", m_goEffect);
  fields("AutoDelayUnspawnTime", m_autoDelayUnspawnTime);
}

void TimedEffectItem::OnSpawn() { m_goEffect->SetActive(false); }

void TimedEffectItem::SetData(std::optional<float> delayTime) {
  m_goEffect->SetActive(true);
  m_delayUnspawn.Start(*this, UnspawnAfter(delayTime.value_or(m_autoDelayUnspawnTime)));
}

}  // namespace qv
