/*
 * Sets up a food pickup from its table row and, when the hero takes it, asks for the healing by
 * event and then removes itself. SetData stores the index and share that EnableProp later sends,
 * so it must run first.
 */
#include "game/items/pickups/food_item.h"

#include "game/events/prop_events.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"

namespace qv {

void FoodItem::Describe(Fields& fields) {
  HeroPropBase::Describe(fields);
  fields("Label", m_txt);
  fields("Picture", m_sprite);
  fields("MapPicture", m_sprMiniMap);
  fields("Foods", m_allFoods);
  fields("Qualities", m_allQuality);
}

void FoodItem::SetData(int index, int quality, float valuePercent) {
  m_foodIndex = index;
  m_valuePercent = valuePercent;
  const DRFood* row = MyGameEntry::MyDataTable->GetFood(index);
  // Row and picture can fail separately: without a row the name is blank but the picture may still
  // show, and an index outside m_allFoods clears both sprites.
  const bool hasPicture = index >= 0 && index < std::ssize(m_allFoods);
  if (!row || !hasPicture) Log::Error("The food {} has no row or no picture", index);

  m_sprite->Sprite = m_sprMiniMap->Sprite = hasPicture ? m_allFoods[index] : nullptr;
  const std::string name = row ? Localize(row->LanguageKey) : "";
  m_txt->Value = fmt::format("{}\n{} + {}%", name, Localize("Hp"), PercentNumber(valuePercent));
  ShowOnly(m_allQuality, quality);
  ShiftAtRandom(Object(), m_randomOffset);
}

void FoodItem::ShowOrHideInterActiveTip(bool show) {
  HeroPropBase::ShowOrHideInterActiveTip(show);
  m_txt->Object().SetActive(show);
}

void FoodItem::EnableProp() {
  if (!IsUsable) return;
  Fire(RequestEatFoodEventArgs{.FoodIndex = m_foodIndex, .ResumeHpPercent = m_valuePercent}, this);
  Unspawn();
  OfferNextInterActive();
}

}  // namespace qv
