/*
 * Keeps a row of pickups in step with the weapons or skills held in the game data. Each controller
 * subscribes to its two events at scene start, offers one pickup per owned entry and calls LayOut
 * once at the end, because the positions depend on the final count. Gains and quality changes
 * rebuild the whole row. A pickup that unspawns leaves the shared list through its callback, which
 * ends in Forget.
 */
#include "game/items/pickups/store_stands.h"

#include <algorithm>

#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/items/pickups/equipment_items.h"
#include "game/savedata/game_data_component.h"

namespace qv {

void StoreStand::Describe(Fields& fields) {
  fields("Distance", m_distance);
  fields("Row", m_row);
}

// The pickups stay below the pool's object, so that they cannot be destroyed with the stand's scene.
template <class Item>
void StoreStand::Offer(auto kind, int qualityLevel, Callback<void(ItemBase&)> onUnspawn) {
  Item* pickup = CreateItem<Item>(Pose::Of(*m_row));
  // A pickup that could not be created is left out of the list, so LayOut leaves no gap for it.
  if (!pickup) return;
  pickup->SetData(kind, qualityLevel, /*autoUnspawn=*/false);
  pickup->DOnUnspawnCallBack = std::move(onUnspawn);
  m_pickups.push_back(pickup);
}

void StoreStand::LayOut() {
  // Three pickups at distance 3 start at x = -3 and go on to 0 and 3; a single one stands at 0.
  // The signed size keeps an empty list from wrapping around.
  float x = -0.5f * (std::ssize(m_pickups) - 1) * m_distance;
  for (const auto& pickup : m_pickups) {
    pickup->Object().SetPosition(m_row->PointToWorld({x, 0}));
    x += m_distance;
  }
}

// Each pickup forgets itself as it goes.
void StoreStand::UnSpawnAll() {
  // Walks over a copy, because an unspawn callback erases from m_pickups through Forget and would
  // invalidate the iterators of a loop over the list itself.
  for (Ref<ItemBase> pickup : std::vector(m_pickups)) UnspawnIfHeld(pickup);
  m_pickups.clear();
}

void StoreStand::Forget(ItemBase& pickup) { std::erase(m_pickups, Ref<ItemBase>(&pickup)); }

void HeroWeaponsStoreController::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add<HeroWeaponGetSuccessEventArgs>(this, &HeroWeaponsStoreController::UpdateHeroWeaponData);
  m_subscriptions.Add<SetHeroWeaponQualityLevelSuccessEventArgs>(this,
                                                                 &HeroWeaponsStoreController::UpdateHeroWeaponData);
  SpawnAllWeapons();
}

void HeroWeaponsStoreController::UpdateHeroWeaponData() {
  UnSpawnAllWeapons();
  SpawnAllWeapons();
}

void HeroWeaponsStoreController::SpawnAllWeapons() {
  for (const HeroWeaponsType weapon : MyGameEntry::MyGameData->AllHasWeapons()) {
    Offer<WeaponsItem>(weapon, MyGameEntry::MyGameData->GetWeaponQualityLevel(weapon),
                       {this, &HeroWeaponsStoreController::OnUnSpawnWeaponItemCallBack});
  }
  LayOut();
}

void HeroSkillsStoreController::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add<HeroSkillGetSuccessEventArgs>(this, &HeroSkillsStoreController::UpdateHeroSkillData);
  m_subscriptions.Add<SetHeroSkillQualityLevelSuccessEventArgs>(this, &HeroSkillsStoreController::UpdateHeroSkillData);
  SpawnAllSkill();
}

void HeroSkillsStoreController::UpdateHeroSkillData() {
  UnSpawnAllSkills();
  SpawnAllSkill();
}

void HeroSkillsStoreController::SpawnAllSkill() {
  for (const HeroSkillType skill : MyGameEntry::MyGameData->GetAllHasedSkills()) {
    Offer<SkillsItem>(skill, MyGameEntry::MyGameData->GetSkillQualityLevel(skill),
                      {this, &HeroSkillsStoreController::OnUnSpawnSkillItemCallBack});
  }
  LayOut();
}

}  // namespace qv
