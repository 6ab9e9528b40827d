// The herbalist's counter: she refills the blood vial, a hundred at a time or all that is missing, at a price for
// each hit point. The save data spends and fills; the form offers and asks.
#pragma once

#include <array>

#include "game/ui/base/framix_form.h"
#include "game/ui/shops/price_tag.h"

namespace qv {

class RechargeBloodVialUIForm : public FramixForm {
 public:
  // The smaller of the two offers.
  static constexpr int kPortion = 100;

 private:
  struct Offer {
    Child<Button> Buy;
    Child<Text> Capacity;
    Child<PriceTag> Price;
    int Value = 0;  // hit points
  };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void RefreshOffers();
  void OnBuy(const Offer& offer);

  std::array<Offer, 2> m_offers{{{{this, "Buy0"}, {this, "Buy0/Capacity"}, {this, "Buy0/Price"}},
                                 {{this, "Buy1"}, {this, "Buy1/Capacity"}, {this, "Buy1/Price"}}}};
  Child<Button> m_btnClose{this, "Close"};
  Child<Text> m_txtContent{this, "Content"};
  Child<> m_goFull{this, "Full"};
};

}  // namespace qv
