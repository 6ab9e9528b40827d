// Owning weapons, their quality and their intensify levels.
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

void GameDataComponent::AnswerWeaponRequests() {
  Subscribe(this, &GameDataComponent::OnRequestAddHeroWeaponEvent);
  Subscribe(this, &GameDataComponent::OnRequestSetHeroWeaponQualityLevelEvent);
  Subscribe(this, &GameDataComponent::OnRequestUpgradeHeroWeaponIntensifyLevelEvent);
  Subscribe(this, &GameDataComponent::OnKillEnemySuccessEvent);
}

void GameDataComponent::OnRequestAddHeroWeaponEvent(const RequestAddHeroWeaponEventArgs& request) {
  AddHeroWeapon(request.Weapon);
}

void GameDataComponent::OnRequestSetHeroWeaponQualityLevelEvent(
    const RequestSetHeroWeaponQualityLevelEventArgs& request) {
  SetWeaponQualityLevel(request.Weapon, request.QualityLevel);
}

void GameDataComponent::OnRequestUpgradeHeroWeaponIntensifyLevelEvent(
    const RequestUpgradeHeroWeaponIntensifyLevelEventArgs& request) {
  IntensifyWeapon(request.Weapon, request.ResultCallBack);
}

// Every kill counts for the weapon in hand, whoever made it.
void GameDataComponent::OnKillEnemySuccessEvent(const KillEnemySuccessEventArgs&) {
  // Find does not create a record, so a kill with a weapon that has none is not counted. Increase
  // stops at the largest int instead of wrapping round.
  if (HeroWeaponData* record = MyData.MyWeapons.AllWeapons.Find(CurrentWeapon())) Increase(record->KillEnemyCounter);
}

// A record alone does not mean possession, since weapons not yet owned have one too; FindOwned
// also looks at Hased.
bool GameDataComponent::HaseddHeroWeapon(HeroWeaponsType weapon) const {
  return FindOwned(MyData.MyWeapons.AllWeapons, weapon) != nullptr;
}

std::vector<HeroWeaponsType> GameDataComponent::AllHasWeapons() const { return AllOwned(MyData.MyWeapons.AllWeapons); }

// Sends the event only when the weapon is new to the hero. One without a record is refused with a
// warning in the log.
void GameDataComponent::AddHeroWeapon(HeroWeaponsType weapon) {
  if (MakeOwned(MyData.MyWeapons.AllWeapons, weapon)) Fire(HeroWeaponGetSuccessEventArgs{.Weapon = weapon}, this);
}

// Answers 0 for a weapon that is not owned, which callers cannot tell from an owned one at level
// 0.
int GameDataComponent::GetWeaponQualityLevel(HeroWeaponsType weapon) const {
  const HeroWeaponData* record = FindOwned(MyData.MyWeapons.AllWeapons, weapon);
  return record ? record->QualityLevel : 0;
}

// Changes owned weapons only; otherwise it returns without an event.
void GameDataComponent::SetWeaponQualityLevel(HeroWeaponsType weapon, int qualityLevel) {
  HeroWeaponData* record = FindOwned(MyData.MyWeapons.AllWeapons, weapon);
  if (!record) return;
  record->QualityLevel = qualityLevel;
  Fire(SetHeroWeaponQualityLevelSuccessEventArgs{}, this);
}

int GameDataComponent::GetWeaponIntensifyLevel(HeroWeaponsType weapon) const {
  const HeroWeaponData* record = FindOwned(MyData.MyWeapons.AllWeapons, weapon);
  return record ? record->IntensifyLevel : 0;
}

// The bonus grows evenly with the level: a ratio of 0.05 at level 3 gives 0.15. The level comes
// from the caller, so a level not yet reached can be asked about, for a weapon not owned as well.
float GameDataComponent::GetWeaponInstensifyAdvanceDamageRatio(HeroWeaponsType weapon, int level) const {
  const DRHeroWeaponsQualityProperty* row = Tables().GetHeroWeaponQuality(weapon);
  return row ? row->IntensifyAdvanceAttackDamageRatio * level : 0;
}

// A weapon that is not owned has level 0 and so a bonus of 0.
float GameDataComponent::GetWeaponCurrentIntensifyAdvanceDamageRatio(HeroWeaponsType weapon) const {
  return GetWeaponInstensifyAdvanceDamageRatio(weapon, GetWeaponIntensifyLevel(weapon));
}

// Gathers the limit and price terms from the weapon's row, so the price shown and the price paid
// come from the same path. Without a row the path is a blank one.
UpgradePath GameDataComponent::WeaponIntensifyPath(HeroWeaponsType weapon) const {
  const DRHeroWeaponsQualityProperty* row = Tables().GetHeroWeaponQuality(weapon);
  if (!row) return {};
  return {.MaxLevel = row->MaxIntensifyLevel,
          .Currency = row->Currency,
          .PriceBase = row->IntensifyConsumeCurrencyBase,
          .PriceRatio = row->IntensifyConsumeCurrencyRatio,
          .RoundsToNearest = true};
}

int GameDataComponent::GetUpgradeWeaponIntensifyLevelConsume(HeroWeaponsType weapon, int level) const {
  // Levels below 1 cost nothing and are not passed to PriceOf.
  return level < 1 ? 0 : WeaponIntensifyPath(weapon).PriceOf(level);
}

void GameDataComponent::IntensifyWeapon(HeroWeaponsType weapon, const PurchaseResult& result) {
  HeroWeaponData* record = FindOwned(MyData.MyWeapons.AllWeapons, weapon);
  if (!record) return;
  // The path sets the terms, and the function given last holds what a successful purchase does.
  BuyUpgrade(WeaponIntensifyPath(weapon), record->IntensifyLevel, result, [&] {
    // The order shows outside: the callback runs while the record still has the old level, and
    // listeners to the event find the new one.
    result(true);
    ++record->IntensifyLevel;
    Fire(UpgradeHeroWeaponIntensifyLevelSuccessEventArgs{}, this);
  });
}

// Reads the record without asking about possession; no record gives 0.
int GameDataComponent::GetWeaponKillEnemyCount(HeroWeaponsType weapon) const {
  return ValueOrBlank(MyData.MyWeapons.AllWeapons, weapon).KillEnemyCounter;
}

int GameDataComponent::GetWeaponKillEnemyTotalCount() const {
  int total = 0;
  // Adds the kills of all records, owned or not, and stops at the largest int.
  for (const auto& [weapon, record] : MyData.MyWeapons.AllWeapons) Increase(total, record.KillEnemyCounter);
  return total;
}

bool GameDataComponent::AllowEnablePunch() const {
  // A weapon that needs no ammunition may always strike; any other needs at least one round left.
  return !NeedAmmunition(CurrentWeapon()) || GetAmmunitionCount(CurrentWeapon()) > 0;
}

}  // namespace qv
