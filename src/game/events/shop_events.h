// Purchases, upgrades and streamers. A callback learns whether the price was paid; at the top level it is not called.
#pragma once

#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

// Carries purchase and upgrade requests to whoever handles them, and the news of success to
// whoever displays the result. Requests that cost something hold a callback for the asker, while
// the success events hold no data and serve as a signal to read the current values again. Upgrades
// of ammunition and weapons name a weapon; those of the blood vial do not.
struct RequestRechargeBloodVialEventArgs : Event<RequestRechargeBloodVialEventArgs> {
  int Value = 0;
  Callback<void(bool)> ResultCallBack;
};

struct RequestUpgradeHeroBloodVialCapacityLevelEventArgs : Event<RequestUpgradeHeroBloodVialCapacityLevelEventArgs> {
  Callback<void(bool)> CallBack;
};
struct UpgradeHeroBloodVialCapacityLevelSuccessEventArgs : Event<UpgradeHeroBloodVialCapacityLevelSuccessEventArgs> {};
struct RequestUpgradeHeroBloodVialResumeLevelEventArgs : Event<RequestUpgradeHeroBloodVialResumeLevelEventArgs> {
  Callback<void(bool)> CallBack;
};
struct UpgradeHeroBloodVialResumeLevelSuccessEventArgs : Event<UpgradeHeroBloodVialResumeLevelSuccessEventArgs> {};
struct RequestUpgradeHeroBloodVialDrinkSpeedLevelEventArgs
    : Event<RequestUpgradeHeroBloodVialDrinkSpeedLevelEventArgs> {
  Callback<void(bool)> CallBack;
};
struct UpgradeHeroBloodVialDrinkSpeedLevelSuccessEventArgs
    : Event<UpgradeHeroBloodVialDrinkSpeedLevelSuccessEventArgs> {};

// Capacity is raised for one weapon at a time, so the sender must fill in Weapon; left alone, it
// is the enum's zero value.
struct ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs : Event<ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs> {
  HeroWeaponsType Weapon{};
  Callback<void(bool)> CallBack;
};
// Does not say which weapon was upgraded, so a listener cannot refresh just that one from the
// event alone.
struct UpgradeHeroAmmunitionCapacityLevelSuccessEventArgs : Event<UpgradeHeroAmmunitionCapacityLevelSuccessEventArgs> {
};
struct ReuqestUpgradeHeroAmmunitionResumeLevelEventArgs : Event<ReuqestUpgradeHeroAmmunitionResumeLevelEventArgs> {
  HeroWeaponsType Weapon{};
  Callback<void(bool)> CallBack;
};
struct UpgradeHeroAmmunitionResumeCDTimeLevelSuccessEventArgs
    : Event<UpgradeHeroAmmunitionResumeCDTimeLevelSuccessEventArgs> {};
struct RequestUpgradeHeroWeaponIntensifyLevelEventArgs : Event<RequestUpgradeHeroWeaponIntensifyLevelEventArgs> {
  HeroWeaponsType Weapon{};
  Callback<void(bool)> ResultCallBack;
};
struct UpgradeHeroWeaponIntensifyLevelSuccessEventArgs : Event<UpgradeHeroWeaponIntensifyLevelSuccessEventArgs> {};

// Streamers are banners that are bought, chosen, and then planted to buff whoever stands near.
struct RequestBuyStreamerEventArgs : Event<RequestBuyStreamerEventArgs> {
  int StreamerID = 0;
  Callback<void(bool)> CallBack;
};
// Choosing has no callback, unlike buying: there is no payment to report.
struct RequestSelectStreamerEventArgs : Event<RequestSelectStreamerEventArgs> {
  int StreamerID = 0;
};
// Carries neither the old nor the new ID; listeners must look up the current one.
struct CurrentStreamerIDChangedEventArgs : Event<CurrentStreamerIDChangedEventArgs> {};
struct StreamerCountChangedEventArgs : Event<StreamerCountChangedEventArgs> {};
// Placing and using a streamer name no ID, so the sender cannot pick one here; that is what the
// select request is for.
struct RequestPlaceStreamerEventArgs : Event<RequestPlaceStreamerEventArgs> {};
struct RequestUseStreamerEventArgs : Event<RequestUseStreamerEventArgs> {};
struct UseStreamerSuccessEventArgs : Event<UseStreamerSuccessEventArgs> {};
// That streamer's cool-down has ended.
struct StreamerStatusChangedEventArgs : Event<StreamerStatusChangedEventArgs> {
  int StreamerID = 0;
};

}  // namespace qv
