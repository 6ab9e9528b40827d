/*
 * Shows what one partner costs to hire and asks for the hire through an event. OnOpen has to store
 * the partner and its table row before Refresh draws from them. The answer comes back on two
 * paths: the result callback only chooses a sound, while AddPartnerSuccessEventArgs closes the
 * form.
 */
#include "game/ui/shops/partner_employ_ui_form.h"

#include "game/companions/partner/partner_component.h"
#include "game/events/partner_events.h"
#include "game/tables/rows/character_rows.h"

namespace qv {

void PartnerEmployUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  m_btnEmploy.OnClick(&PartnerEmployUIForm::OnEmploy, UISoundID::Null);
}

void PartnerEmployUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data = userData.ValueOr<PartnerEmployUIFormData>();
  m_drPartner = MyGameEntry::MyPartner->GetPartnerBasePropertyDR(m_data.Partner);
  Listen<AddPartnerSuccessEventArgs>([this](const auto& added) {
    // The event carries whichever partner was added, so one that is not on offer here must leave
    // the dialog open.
    if (added.Partner != m_data.Partner) return;
    Close(true);
    PlayButtonSound(UISoundID::Close);
  });
  Refresh();
  CoverPlay();
  PlayButtonSound(UISoundID::Open);
}

void PartnerEmployUIForm::Refresh() {
  // Without a table row there is no price to read, so the tag is emptied instead.
  if (!m_drPartner) return m_price->Clear();
  m_price->SetPrice(m_drPartner->EmployCurrency, m_drPartner->EmployPrice);
  m_txtContent->Value = Localize(m_drPartner->EmployLanguageKey);
}

void PartnerEmployUIForm::OnEmploy() {
  Fire(RequestEmployPartnerEventArgs{.Partner = m_data.Partner,
                                     .ResultCallBack = {this, &PartnerEmployUIForm::OnEmployResult}},
       this);
}

// On success this runs after the form has closed.
void PartnerEmployUIForm::OnEmployResult(bool success) {
  PlayButtonSound(success ? UISoundID::Click : UISoundID::Disable);
}

}  // namespace qv
