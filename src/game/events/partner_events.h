// Hiring, calling and upgrading the companion. A callback learns whether the price was paid.
#pragma once

#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

// Pairs a request, which names a companion or carries no data, with plain notices of what came of
// it. Hiring and the two upgrades also bring a callback, so the asker gets a direct answer while
// other listeners rely on the success events. No event here carries a price or a level.
struct RequestEmployPartnerEventArgs : Event<RequestEmployPartnerEventArgs> {
  PartnerType Partner{};
  Callback<void(bool)> ResultCallBack;
};
// Has no callback, unlike hiring, so the request itself offers no way to hand back an answer.
struct RequestAddPartnerEventArgs : Event<RequestAddPartnerEventArgs> {
  PartnerType Partner{};
};
struct AddPartnerSuccessEventArgs : Event<AddPartnerSuccessEventArgs> {
  PartnerType Partner{};
};

struct RequestShowOrHidePartnerEventArgs : Event<RequestShowOrHidePartnerEventArgs> {
  PartnerType Partner{};
};
// The companion is the sender of these two.
struct ShowPartnerSuccessEventArgs : Event<ShowPartnerSuccessEventArgs> {};
struct HidePartnerSuccessEventArgs : Event<HidePartnerSuccessEventArgs> {};
struct RequestUpdateParnterCallStatusEventArgs : Event<RequestUpdateParnterCallStatusEventArgs> {};
struct RequestEnablePartnerBattleEventArgs : Event<RequestEnablePartnerBattleEventArgs> {};
struct RequestDisablePartnerBattleEventArgs : Event<RequestDisablePartnerBattleEventArgs> {};

struct RequestUpgradePartnerDamageLevelEventArgs : Event<RequestUpgradePartnerDamageLevelEventArgs> {
  PartnerType Partner{};
  Callback<void(bool)> CallBack;
};
// Tells which companion was upgraded but not the level reached; a listener that shows the level
// must read it elsewhere.
struct UpgradePartnerDamageLevelSuccessEventArgs : Event<UpgradePartnerDamageLevelSuccessEventArgs> {
  PartnerType Partner{};
};
struct RequestUpgradePartnerCallCDTimeLevelEventArgs : Event<RequestUpgradePartnerCallCDTimeLevelEventArgs> {
  PartnerType Partner{};
  Callback<void(bool)> CallBack;
};
struct UpgradePartnerCallCDTimeLevelSuccessEventArgs : Event<UpgradePartnerCallCDTimeLevelSuccessEventArgs> {
  PartnerType Partner{};
};

}  // namespace qv
