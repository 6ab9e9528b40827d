// The shots of the ranged weapons: spending, recharging and upgrading them.
#include "engine/core/step_timer.h"
#include "game/events/shop_events.h"
#include "game/savedata/save_data_events.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

// Either upgrade also fills the weapon up.
template <class SuccessEvent>
void GameDataComponent::UpgradeAmmunition(HeroWeaponsType weapon, const UpgradePath& path,
                                          int HeroAmmunitionData::*level, const PurchaseResult& result) {
  // A weapon that takes no shots is turned away before its record is touched, and result is not
  // called for it.
  if (!NeedAmmunition(weapon)) return;
  HeroAmmunitionData& stock = MyData.Ammunitions[weapon];
  BuyUpgrade(path, stock.*level, result, [&] {
    // The level rises before the refill because the capacity is worked out from the stored level:
    // with 6 shots at level 0 and 2 more a level, going from 1 to 2 fills to 10, not 8. A recharge
    // upgrade leaves the capacity as it was.
    ++(stock.*level);
    stock.CurrentSurplus = GetAmmunitionCapacity(weapon);
    result(true);
    Fire(SuccessEvent{}, this);
  });
}

void GameDataComponent::AnswerAmmunitionRequests() {
  Subscribe(this, &GameDataComponent::OnReuqestUpgradeHeroAmmunitionCapacityLevelEvent);
  Subscribe(this, &GameDataComponent::OnReuqestUpgradeHeroAmmunitionResumeLevelEvent);
}

void GameDataComponent::OnReuqestUpgradeHeroAmmunitionCapacityLevelEvent(
    const ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs& request) {
  UpgradeAmmunition<UpgradeHeroAmmunitionCapacityLevelSuccessEventArgs>(
      request.Weapon, AmmunitionCapacityPath(request.Weapon), &HeroAmmunitionData::CapacityLevel, request.CallBack);
}

void GameDataComponent::OnReuqestUpgradeHeroAmmunitionResumeLevelEvent(
    const ReuqestUpgradeHeroAmmunitionResumeLevelEventArgs& request) {
  UpgradeAmmunition<UpgradeHeroAmmunitionResumeCDTimeLevelSuccessEventArgs>(
      request.Weapon, AmmunitionResumePath(request.Weapon), &HeroAmmunitionData::ResumeLevel, request.CallBack);
}

bool GameDataComponent::NeedAmmunition(HeroWeaponsType weapon) const {
  return std::ranges::find(HeroAmmunitionSet, weapon) != HeroAmmunitionSet.end();
}

bool GameDataComponent::HasNeedAmmunitionWeapon() const {
  return std::ranges::any_of(HeroAmmunitionSet, [this](HeroWeaponsType weapon) { return HaseddHeroWeapon(weapon); });
}

// Gives null for a weapon outside HeroAmmunitionSet without asking the table. The capacity, time
// and path methods turn null into 0 or an empty path.
const DRHeroAmmunitionConfig* GameDataComponent::AmmunitionConfig(HeroWeaponsType weapon) const {
  return NeedAmmunition(weapon) ? Tables().GetHeroAmmunitionConfig(weapon) : nullptr;
}

// Does not check the range: UsingAmmunition and ResumeAmmunition test the count first, and another
// caller would have to do the same.
void GameDataComponent::ChangeAmmunition(HeroWeaponsType weapon, int change) {
  int& count = MyData.Ammunitions[weapon].CurrentSurplus;
  // The count is held by reference, so after the exchange it reads the new value: 3 with a change
  // of -1 gives OldValue 3 and NewValue 2.
  const int old = std::exchange(count, count + change);
  Fire(HeroAmmunitionCountChangedEventArgs{.Weapon = weapon, .OldValue = old, .NewValue = count}, this);
}

void GameDataComponent::UsingAmmunition(HeroWeaponsType weapon) {
  if (GetAmmunitionCount(weapon) > 0) ChangeAmmunition(weapon, -1);
}

void GameDataComponent::ResumeAmmunition(HeroWeaponsType weapon) {
  if (GetAmmunitionCount(weapon) < GetAmmunitionCapacity(weapon)) ChangeAmmunition(weapon, +1);
}

void GameDataComponent::RechargeAmmunition() {
  for (const HeroWeaponsType weapon : HeroAmmunitionSet) {
    HeroAmmunitionData& stock = MyData.Ammunitions[weapon];
    // Recharging stops at the lower of the two: with room for 8, a threshold of 3 stops it at 3
    // and a threshold of 10 at 8. The row is used without a null check, so a weapon in
    // HeroAmmunitionSet must have one.
    const int limit = std::min(AmmunitionConfig(weapon)->SurplusCountResumeThreshold, GetAmmunitionCapacity(weapon));
    if (stock.CurrentSurplus >= limit) {
      stock.CurrentCDTime = 0;
      continue;
    }
    // The charge is kept in seconds but counted in whole steps, so that rounding does not build up
    // as it would by adding a fraction of a second each time.
    const std::int64_t steps = WholeStepsIn(stock.CurrentCDTime) + 1;
    stock.CurrentCDTime = SecondsOfSteps(steps);
    // If the time comes to 50 steps, the first 49 only charge; the 50th clears the charge and
    // gives one shot.
    if (steps < Clock::StepsToReach(GetAmmunitionResumeCDTime(weapon))) continue;
    stock.CurrentCDTime = 0;
    ResumeAmmunition(weapon);
  }
}

int GameDataComponent::GetAmmunitionCapacity(HeroWeaponsType weapon) const {
  return GetAmmunitionCapacity(weapon, GetAmmunitionCapacityLevel(weapon));
}

int GameDataComponent::GetAmmunitionCapacity(HeroWeaponsType weapon, int level) const {
  const DRHeroAmmunitionConfig* row = AmmunitionConfig(weapon);
  return row ? Plus(row->OriginCapacity, Times(level, row->UpgradeCapacityLevelAdvanceValue)) : 0;
}

int GameDataComponent::GetMaxAmmunitionCapacity(HeroWeaponsType weapon) const {
  return GetAmmunitionCapacity(weapon, AmmunitionCapacityPath(weapon).MaxLevel);
}

float GameDataComponent::GetAmmunitionResumeCDTime(HeroWeaponsType weapon) const {
  return GetAmmunitionResumeCDTime(weapon, GetAmmunitionResumeLevel(weapon));
}

// Falls by a fixed amount a level: 3 seconds less 0.25 a level is 2 seconds at level 4. Nothing
// here stops it at 0, so the table has to keep the highest level's time above that.
float GameDataComponent::GetAmmunitionResumeCDTime(HeroWeaponsType weapon, int level) const {
  const DRHeroAmmunitionConfig* row = AmmunitionConfig(weapon);
  return row ? row->OriginResumeCDTime - row->UpgradeResumeCDTimeLevelAdvanceValue * level : 0;
}

float GameDataComponent::GetAmmunitionCDPercent(HeroWeaponsType weapon) const {
  if (!NeedAmmunition(weapon)) return 0;
  return Progress(AmmunitionOf(weapon).CurrentCDTime, GetAmmunitionResumeCDTime(weapon));
}

// The values go to UpgradePath by position: highest level, currency, base price, ratio. Loading
// also takes MaxLevel from here to limit a stored level.
UpgradePath GameDataComponent::AmmunitionCapacityPath(HeroWeaponsType weapon) const {
  const DRHeroAmmunitionConfig* row = AmmunitionConfig(weapon);
  if (!row) return {};
  return {row->MaxCapacityLevel, row->UpgradeCapacityLevelConsumeCurrency,
          row->UpgradeCapacityLevelConsumeCurrencyPriceBase, row->UpgradeCapacityLevelConsumeCurrencyRatio};
}

UpgradePath GameDataComponent::AmmunitionResumePath(HeroWeaponsType weapon) const {
  const DRHeroAmmunitionConfig* row = AmmunitionConfig(weapon);
  if (!row) return {};
  return {row->MaxResumeLevel, row->UpgradeResumeCDTimeLevelConsumeCurrency,
          row->UpgradeResumeCDTimeLevelConsumeCurrencyPriceBase, row->UpgradeResumeCDTimeLevelConsumeCurrencyRatio};
}

int GameDataComponent::GetUpgradeAmmunitionCapacityConsumeCurrency(HeroWeaponsType weapon, int level) const {
  return AmmunitionCapacityPath(weapon).PriceOf(level);
}

int GameDataComponent::GetUpgradeAmmunitionResumeCDTimeConsumeCurrency(HeroWeaponsType weapon, int level) const {
  return AmmunitionResumePath(weapon).PriceOf(level);
}

}  // namespace qv
