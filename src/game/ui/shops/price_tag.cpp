/*
 * Draws a price and colours its number by whether the save data holds enough of the currency.
 * SetPrice keeps the currency and the amount, so each gold or diamond event can test them again
 * without the owner setting the price anew.
 */
#include "game/ui/shops/price_tag.h"

#include "engine/ui/text/text.h"
#include "game/events/progress_events.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

bool IsMoney(CurrencyType currency) { return currency == CurrencyType::Gold || currency == CurrencyType::Diamond; }

}  // namespace

void PriceTag::Describe(Fields& fields) {
  fields("Gold", m_goGold);
  fields("Diamond", m_goDiamond);
  fields("Label", m_txtPrice);
}

void PriceTag::OnEnabled() {
  m_subscriptions.Add<GoldValueChangedEventArgs>(this, &PriceTag::Recolour);
  m_subscriptions.Add<DiamondValueChangedEventArgs>(this, &PriceTag::Recolour);
  // Balance changes go unheard while the tag is disabled, so the colour is worked out afresh on
  // return.
  Recolour();
}

void PriceTag::SetPrice(CurrencyType currency, int price) {
  m_currency = currency;
  m_price = price;
  m_goGold->SetActive(currency == CurrencyType::Gold);
  m_goDiamond->SetActive(currency == CurrencyType::Diamond);
  // Clear empties the text but leaves this object as it is; here it is always switched on.
  m_txtPrice->Object().SetActive(true);
  m_txtPrice->Value = std::to_string(price);
  Recolour();
}

void PriceTag::Clear() {
  m_currency = CurrencyType::Null;
  m_price = 0;
  m_goGold->SetActive(false);
  m_goDiamond->SetActive(false);
  m_txtPrice->Value.clear();
}

bool PriceTag::Affordable() const {
  // Only gold and diamonds are looked up in the save data; for the rest the flag alone decides,
  // whatever the amount.
  if (!IsMoney(m_currency)) return !m_noCurrencyIsShort;
  return MyGameEntry::MyGameData->HasCurrencyValue(m_currency, m_price);
}

void PriceTag::Recolour() {
  if (m_txtPrice) m_txtPrice->Color = Affordable() ? kAffordable : kShort;
}

}  // namespace qv
