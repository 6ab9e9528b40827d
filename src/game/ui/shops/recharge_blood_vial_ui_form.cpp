/*
 * Works out two refill offers from what the vial lacks and sends the chosen one as a request.
 * RefreshOffers does all the drawing, on opening and again when gold, diamonds or the vial's
 * content change, so a successful refill needs no redraw from OnBuy. Each offer's Value links the
 * two: it sets the text and the price, and is the amount requested.
 */
#include "game/ui/shops/recharge_blood_vial_ui_form.h"

#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/pickup_rows.h"

namespace qv {

void RechargeBloodVialUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  // The reference stays valid because the offers are a member array of the form. It also means a
  // click sends the Value of the latest refresh, not the one from OnInit.
  for (const Offer& offer : m_offers) offer.Buy.OnClick([this, &offer] { OnBuy(offer); }, UISoundID::Null);
}

void RechargeBloodVialUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<GoldValueChangedEventArgs>(&RechargeBloodVialUIForm::RefreshOffers);
  Listen<DiamondValueChangedEventArgs>(&RechargeBloodVialUIForm::RefreshOffers);
  Listen<BloodVialSurplusChangedEventArgs>(&RechargeBloodVialUIForm::RefreshOffers);
  RefreshOffers();
  CoverPlay();
  PlayButtonSound(UISoundID::Open);
}

void RechargeBloodVialUIForm::RefreshOffers() {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  const DRBloodVial& vial = *MyGameEntry::MyDataTable->BloodVial;
  const int missing = saved.TotalBloodVialCapacity() - saved.CurrentBloodVialSurplus();
  // With 250 missing the offers are 100 and 250; with 60 missing they are 60 and 0. At exactly 100
  // the second would repeat the first, so it is 0 too. A surplus above the capacity counts as
  // nothing missing.
  m_offers[0].Value = missing > kPortion ? kPortion : std::max(missing, 0);
  m_offers[1].Value = missing > kPortion ? missing : 0;
  for (Offer& offer : m_offers) {
    offer.Buy.Show(offer.Value > 0);
    // A hidden offer keeps its old text and price, which are rewritten before it is shown again.
    if (offer.Value <= 0) continue;
    offer.Capacity->Value = fmt::format("+{0}", offer.Value);
    offer.Price->SetPrice(vial.RechargeConsumeCurrency, offer.Value * vial.RechargePriceBase);
  }
  m_goFull.Show(missing < 1);
  m_txtContent->Value = Localize(missing < 1 ? "RechargeBloodVialMax" : "PleaseRechargeBloodVial");
}

void RechargeBloodVialUIForm::OnBuy(const Offer& offer) {
  const auto answer = [](bool paid) { PlayButtonSound(paid ? UISoundID::Click : UISoundID::Disable); };
  Fire(RequestRechargeBloodVialEventArgs{.Value = offer.Value, .ResultCallBack = {this, answer}}, this);
}

}  // namespace qv
