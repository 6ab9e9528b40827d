// What the mailbox form asks of the mailbox, and what the mailbox tells its object and form.
#pragma once

#include "framework/event/event.h"

namespace qv {

struct RequestReadMailEventArgs : Event<RequestReadMailEventArgs> {
  int MailID = 0;
};
// The amounts are those of the mail shown, copied by the form.
struct RequestMailContentConfirmEventArgs : Event<RequestMailContentConfirmEventArgs> {
  int MailID = 0;
  int Gold = 0;
  int Diamond = 0;
};
struct MailStatusChangedEventArgs : Event<MailStatusChangedEventArgs> {};
struct CachedMailImageSuccessEventArgs : Event<CachedMailImageSuccessEventArgs> {};
struct ConfirmMailContentSuccessEventArgs : Event<ConfirmMailContentSuccessEventArgs> {};

}  // namespace qv
