// What the forms write beside the player's avatar.
#pragma once

#include "game/online/tap_sdk_component.h"
#include "game/ui/base/form_text.h"

namespace qv {

// The account's name, or why there is none.
inline std::string AccountCaption() {
  const TapSDKComponent& account = *MyGameEntry::MyTap;
  if (account.IsLogined == true) return account.UserName();
  return Localize(account.IsLogined.has_value() ? "NotLogIn" : "CheckingLogIn");
}

}  // namespace qv
