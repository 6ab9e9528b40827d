/*
 * Swaps two scene objects by whether an unread mail is recorded, and opens the mailbox form when
 * used.
 */
#include "game/online/mail/mail_box.h"

#include "game/online/mail/mail_box_component.h"
#include "game/online/mail/mail_box_events.h"
#include "game/ui/base/ui_extension.h"

namespace qv {

void MailBox::Describe(Fields& fields) {
  fields("No", m_goNo);
  fields("Has", m_goHas);
  fields("TipTrigger", InterActiveTip);
}

void MailBox::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add<CachedMailImageSuccessEventArgs>(this, &MailBox::UpdateMailBoxTipStatus);
  m_subscriptions.Add<MailStatusChangedEventArgs>(this, &MailBox::UpdateMailBoxTipStatus);
  // The events tell only of changes, so mail recorded before this object started must be read
  // here.
  UpdateMailBoxTipStatus();
}

void MailBox::EnableInterActive(ObjectBaseEntity&) { UIExtension::OpenUIForm(UIFormId::MailBoxUIForm); }

void MailBox::UpdateMailBoxTipStatus() {
  // False until game data is initialised, so m_goNo shows until then.
  const bool waiting = MyGameEntry::MyMailBox->HasNotReadMail();
  m_goNo->SetActive(!waiting);
  m_goHas->SetActive(waiting);
}

}  // namespace qv
