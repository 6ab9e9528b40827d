// The little dialog in which the player hires the figure that waits in the village: who it is and what it costs.
// The save data takes the price; the form only asks, and closes once the hire has gone through.
#pragma once

#include "game/ui/base/framix_form.h"
#include "game/ui/shops/price_tag.h"

namespace qv {

struct DRPartnerBaseProperty;

struct PartnerEmployUIFormData {
  PartnerType Partner = PartnerType::Null;
};

class PartnerEmployUIForm : public FramixForm {
 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnEmploy();
  void OnEmployResult(bool success);
  void Refresh();

  PartnerEmployUIFormData m_data;
  const DRPartnerBaseProperty* m_drPartner = nullptr;

  Child<Button> m_btnClose{this, "Close"};
  Child<Button> m_btnEmploy{this, "Hire"};
  Child<PriceTag> m_price{this, "Employ/Price"};
  Child<Text> m_txtContent{this, "Content"};
};

}  // namespace qv
