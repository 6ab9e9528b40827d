// Drinking from the blood vial, refilling it and upgrading it.
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

namespace {

// Needs the tables to be loaded first: the row is dereferenced on each call without a check.
const DRBloodVial& Vial() { return *Tables().BloodVial; }

}  // namespace

void GameDataComponent::AnswerBloodVialRequests() {
  Subscribe(this, &GameDataComponent::OnRequestConsumeBloodVialEvent);
  Subscribe(this, &GameDataComponent::OnConsumeBloodVialSuccessEvent);
  Subscribe(this, &GameDataComponent::OnRequestResumeBloodVialEvent);
  Subscribe(this, &GameDataComponent::OnRequestSetHeroBloodVialDefaultValueEvent);
  Subscribe(this, &GameDataComponent::OnRequestRechargeBloodVialEvent);
  Subscribe(this, &GameDataComponent::OnRequestUpgradeHeroBloodVialCapacityLevelEvent);
  Subscribe(this, &GameDataComponent::OnRequestUpgradeHeroBloodVialResumeLevelEvent);
  Subscribe(this, &GameDataComponent::OnRequestUpgradeHeroBloodVialDrinkSpeedLevelEvent);
}

// A drink is offered first, and costs the reserve only what the hero then really heals.
void GameDataComponent::OnRequestConsumeBloodVialEvent(const RequestConsumeBloodVialEventArgs& drink) {
  // With an empty reserve no offer is fired, so the asker must not count on an answer.
  if (!HasBloodVialSurplus()) return;
  // Asked for 30 with 20 left, this offers 20; the reserve itself is not changed here.
  Fire(AllowConsumeBloodVialEventArgs{.RecoverValue = std::min(drink.ResumeValue, CurrentBloodVialSurplus())}, this);
}

void GameDataComponent::OnConsumeBloodVialSuccessEvent(const ConsumeBloodVialSuccessEventArgs& drink) {
  // Healing 15 adds -15, and the clamp in AddBloodVialSurplus keeps a larger report from taking
  // the reserve below 0.
  AddBloodVialSurplus(Minus(0, drink.ResumeValue));
}

void GameDataComponent::OnRequestResumeBloodVialEvent(const RequestResumeBloodVialEventArgs& refill) {
  AddBloodVialSurplus(refill.Value);
}

void GameDataComponent::OnRequestSetHeroBloodVialDefaultValueEvent(
    const RequestSetHeroBloodVialDefaultValueEventArgs&) {
  SetBloodVialDefaultValue();
}

void GameDataComponent::OnRequestRechargeBloodVialEvent(const RequestRechargeBloodVialEventArgs& request) {
  const bool paid = RechargeBloodVial(request.Value);
  request.ResultCallBack(paid);
  // A refused recharge has changed nothing in the record, so no save is asked for.
  if (paid) RequestSave();
}

void GameDataComponent::OnRequestUpgradeHeroBloodVialCapacityLevelEvent(
    const RequestUpgradeHeroBloodVialCapacityLevelEventArgs& request) {
  BuyUpgrade(BloodVialCapacityPath(), BloodVialCapacityLevel(), request.CallBack, [&] {
    // The level goes up first so that the refill reaches the new capacity. The reserve is set
    // directly, not through AddBloodVialSurplus, so its change event has to be fired here as well.
    ++MyData.BloodVialCapacityLevel;
    MyData.CurrentBloodVialSurplus = TotalBloodVialCapacity();
    request.CallBack(true);
    Fire(UpgradeHeroBloodVialCapacityLevelSuccessEventArgs{}, this);
    Fire(BloodVialSurplusChangedEventArgs{}, this);
  });
}

void GameDataComponent::OnRequestUpgradeHeroBloodVialResumeLevelEvent(
    const RequestUpgradeHeroBloodVialResumeLevelEventArgs& request) {
  // Neither this upgrade nor the drinking speed one touches the reserve, so neither fires
  // BloodVialSurplusChangedEventArgs.
  BuyUpgrade(BloodVialResumePath(), BloodVialResumeLevel(), request.CallBack, [&] {
    ++MyData.BloodVialResumeLevel;
    request.CallBack(true);
    Fire(UpgradeHeroBloodVialResumeLevelSuccessEventArgs{}, this);
  });
}

void GameDataComponent::OnRequestUpgradeHeroBloodVialDrinkSpeedLevelEvent(
    const RequestUpgradeHeroBloodVialDrinkSpeedLevelEventArgs& request) {
  BuyUpgrade(BloodVialDrinkSpeedPath(), BloodVialDrinkSpeedLevel(), request.CallBack, [&] {
    ++MyData.BloodVialDrinkSpeedLevel;
    request.CallBack(true);
    Fire(UpgradeHeroBloodVialDrinkSpeedLevelSuccessEventArgs{}, this);
  });
}

void GameDataComponent::AddBloodVialSurplus(int value) {
  // With room for 100, adding 50 to 80 gives 100 and the other 30 is dropped. The event goes out
  // even when the number stays the same.
  MyData.CurrentBloodVialSurplus = Clamp(Plus(CurrentBloodVialSurplus(), value), 0, TotalBloodVialCapacity());
  Fire(BloodVialSurplusChangedEventArgs{}, this);
}

bool GameDataComponent::RechargeBloodVial(int value) {
  const int price = Times(value, Vial().RechargePriceBase);
  // The payment is tried last because it takes the money: a price below 1, such as a value of 0
  // gives, is refused before the purse is touched. The price is for the value asked for, before
  // any clamping, so 50 at a base of 2 costs 100.
  if (price < 1 || !ConsumeCurrency(Vial().RechargeConsumeCurrency, price)) return false;
  AddBloodVialSurplus(value);
  return true;
}

void GameDataComponent::SetBloodVialDefaultValue() {
  // Raises the reserve to the starting capacity but does not lower it: with a capacity of 100, 40
  // becomes 100 and 150 stays. Unlike AddBloodVialSurplus, this fires no event.
  MyData.CurrentBloodVialSurplus = std::max(CurrentBloodVialSurplus(), Vial().OriginBloodVialCapacity);
}

// Grows by the same amount a level: 100 with 25 a level is 175 at level 3. On loading, this is
// also the upper limit for both the current and the cached reserve.
int GameDataComponent::GetBloodVialCapacity(int level) const {
  return Plus(Vial().OriginBloodVialCapacity, Times(level, Vial().UpgradeCapacityBaseValue));
}

float GameDataComponent::GetBloodVialResumePercent(int level) const {
  return Vial().OriginBloodVialResumePercent + Vial().UpgradeResumePercentValue * level;
}

// A factor that is 1 at level 0: with 0.1 a level, level 3 gives 1.3.
float GameDataComponent::GetBloodVialDrinkSpeed(int level) const {
  return 1 + Vial().UpgradeDrinkSpeedAdvanceValue * level;
}

bool GameDataComponent::BloodVialDrinkIgnoreDamage() const {
  return BloodVialDrinkSpeedLevel() >= Vial().DrinkSpeedLevelIgnoreDamage;
}

UpgradePath GameDataComponent::BloodVialCapacityPath() const {
  return {Vial().MaxBloodVialCapacityLevel, Vial().UpgradeCapacityConsumeCurrency, Vial().UpgradeCapacityConsumePrice,
          Vial().UpgradeCapacityConsumeRatio};
}

UpgradePath GameDataComponent::BloodVialResumePath() const {
  return {Vial().MaxBloodVialResumeLevel, Vial().UpgradeResumeConsumeCurrency, Vial().UpgradeResumePrice,
          Vial().UpgradeResumeConsumeRatio};
}

UpgradePath GameDataComponent::BloodVialDrinkSpeedPath() const {
  return {Vial().MaxBloodVialDrinkSpeedLevel, Vial().UpgradeDrinkSpeedConsumeCurrency,
          Vial().UpgradeDrinkSpeedConsumeBasePrice, Vial().UpgradeDrinkSpeedConsumeRatio};
}

// This and the two prices below read the path that the matching purchase is given, so both start
// from the same table values.
int GameDataComponent::GetUpgradeBloodVialCapacityConsumeCurrencyValue(int level) const {
  return BloodVialCapacityPath().PriceOf(level);
}

int GameDataComponent::GetUpgradeBloodVialResumeConsumeCurrencyValue(int level) const {
  return BloodVialResumePath().PriceOf(level);
}

int GameDataComponent::GetUpgradeBloodVialDrinkSpeedConsumeCurrencyValue(int level) const {
  return BloodVialDrinkSpeedPath().PriceOf(level);
}

}  // namespace qv
