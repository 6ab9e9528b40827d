// Gold and diamonds, and paying with them.
#include "game/companions/partner/partner_component.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/savedata/save_data_events.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

namespace {

// The two currencies that have a purse here. Decreasing and paying both test it, which keeps other
// currencies away from SetBalance.
bool IsMoney(CurrencyType currency) { return currency == CurrencyType::Gold || currency == CurrencyType::Diamond; }

}  // namespace

void GameDataComponent::AnswerCurrencyRequests() {
  Subscribe(this, &GameDataComponent::OnAddGoldValueEvent);
  Subscribe(this, &GameDataComponent::OnAddDiamondValueEvent);
  Subscribe(this, &GameDataComponent::OnRequestClearGoldEvent);
  Subscribe(this, &GameDataComponent::OnRequestClearDiamondEvent);
  Subscribe(this, &GameDataComponent::OnRequestDecreaseCurrencyEvent);
  Subscribe(this, &GameDataComponent::OnRequestEmployPartnerEvent);
  Subscribe(this, &GameDataComponent::OnRequestConsumeCurrencyEvent);
}

void GameDataComponent::OnAddGoldValueEvent(const AddGoldValueEventArgs& gain) {
  AddCurrency(CurrencyType::Gold, gain.GoldValue);
}

void GameDataComponent::OnAddDiamondValueEvent(const AddDiamondValueEventArgs& gain) {
  AddCurrency(CurrencyType::Diamond, gain.DiamondValue);
}

// Goes straight to the balance: a cleared purse keeps its statistics, and nothing counts as spent.
void GameDataComponent::OnRequestClearGoldEvent(const RequestClearGoldEventArgs&) { SetBalance(CurrencyType::Gold, 0); }

void GameDataComponent::OnRequestClearDiamondEvent(const RequestClearDiamondEventArgs&) {
  SetBalance(CurrencyType::Diamond, 0);
}

void GameDataComponent::OnRequestDecreaseCurrencyEvent(const RequestDecreaseCurrencyEventArgs& request) {
  if (!IsMoney(request.Currency)) return;
  // Takes what there is and stops at 0, so a decrease of 50 from 30 leaves 0, where
  // ConsumeCurrency would refuse.
  SetBalance(request.Currency, std::max(0, Minus(Balance(request.Currency), request.Value)));
}

// Purchases go through ConsumeCurrency; this request is accepted and left unanswered.
void GameDataComponent::OnRequestConsumeCurrencyEvent(const RequestConsumeCurrencyEventArgs&) {}

void GameDataComponent::OnRequestEmployPartnerEvent(const RequestEmployPartnerEventArgs& request) {
  EmployPartner(request.Partner, request.ResultCallBack);
}

// Changes the balance and tells listeners, but leaves the totals to its callers. It neither clamps
// nor saves.
void GameDataComponent::SetBalance(CurrencyType currency, int balance) {
  const int old = std::exchange(MyData.MyCurrency[currency].CurrentCount, balance);
  // Whatever is not gold is reported as diamonds, so callers must pass one of those two.
  if (currency == CurrencyType::Gold) {
    Fire(GoldValueChangedEventArgs{.OldValue = old, .NewValue = balance}, this);
  } else {
    Fire(DiamondValueChangedEventArgs{.OldValue = old, .NewValue = balance}, this);
  }
}

void GameDataComponent::AddCurrency(CurrencyType currency, int value) {
  // An empty gain fires no event and asks for no save.
  if (value == 0) return;
  CurrencyData& purse = MyData.MyCurrency[currency];
  const int balance = Plus(purse.CurrentCount, value);
  Increase(purse.TotalGet, value);
  // Compared with the balance after the gain, and settled before SetBalance fires, so listeners
  // already find the new record and total.
  purse.MaxHas = std::max(purse.MaxHas, balance);
  SetBalance(currency, balance);
  // Loot arrives coin by coin, and waits for the next save point; gifts and mail are taken in the village.
  if (Tables().CurrentMapType() == MapType::Village) RequestSave();
}

bool GameDataComponent::HasCurrencyValue(CurrencyType currency, int value) const {
  return IsMoney(currency) && Balance(currency) >= value;
}

bool GameDataComponent::ConsumeCurrency(CurrencyType currency, int consume) {
  if (!HasCurrencyValue(currency, consume)) return false;
  // Counted before SetBalance fires its event, so a listener that reads the total finds this
  // purchase in it.
  Increase(MyData.MyCurrency[currency].TotalConsume, consume);
  SetBalance(currency, Minus(Balance(currency), consume));
  return true;
}

void GameDataComponent::BuyUpgrade(const UpgradePath& path, int level, const PurchaseResult& result,
                                   const std::function<void()>& grant) {
  // At the top level `result` is not called at all, so a caller must not wait for an answer.
  if (level >= path.MaxLevel) return;
  // The price is that of the level to be reached: from level 2 it is PriceOf(3).
  if (!ConsumeCurrency(path.Currency, path.PriceOf(level + 1))) return result(false);
  grant();
  RequestSave();
}

void GameDataComponent::EmployPartner(PartnerType partner, const PurchaseResult& result) {
  // As with an upgrade at its top level, a partner he already has costs nothing and `result` stays
  // silent.
  if (MyGameEntry::MyPartner->HasPartner(partner)) return;
  const DRPartnerBaseProperty* row = Tables().GetPartnerProperty(partner);
  // The row is tested first, so a partner without one is not charged for and `result` hears false.
  const bool paid = row && ConsumeCurrency(row->EmployCurrency, row->EmployPrice);
  // The partner is requested before `result` hears true.
  if (paid) Fire(RequestAddPartnerEventArgs{.Partner = partner}, this);
  result(paid);
}

}  // namespace qv
