#include "game/items/pickups/store_stands.h"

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
void StoreStand::Offer(auto kind, int qualityLevel) {
  Item* pickup = CreateItem<Item>(Pose::Of(*m_row));
  if (!pickup) return;
  pickup->SetData(kind, qualityLevel, /*autoUnspawn=*/false);
  m_pickups.push_back(pickup);
}

void StoreStand::Refill() {
  Empty();
  OfferAll();
  float x = -0.5f * (std::ssize(m_pickups) - 1) * m_distance;
  for (const auto& pickup : m_pickups) {
    pickup->Object().SetPosition(m_row->PointToWorld({x, 0}));
    x += m_distance;
  }
}

void StoreStand::Empty() {
  for (Ref<ItemBase>& pickup : m_pickups) UnspawnIfHeld(pickup);
  m_pickups.clear();
}

void HeroWeaponsStoreController::OnRequestStartSceneObjectBehaviourEvent() {
  FillAndFollow<HeroWeaponGetSuccessEventArgs, SetHeroWeaponQualityLevelSuccessEventArgs>();
}

void HeroWeaponsStoreController::OfferAll() {
  for (const HeroWeaponsType weapon : MyGameEntry::MyGameData->AllHasWeapons()) {
    Offer<WeaponsItem>(weapon, MyGameEntry::MyGameData->GetWeaponQualityLevel(weapon));
  }
}

void HeroSkillsStoreController::OnRequestStartSceneObjectBehaviourEvent() {
  FillAndFollow<HeroSkillGetSuccessEventArgs, SetHeroSkillQualityLevelSuccessEventArgs>();
}

void HeroSkillsStoreController::OfferAll() {
  for (const HeroSkillType skill : MyGameEntry::MyGameData->GetAllHasedSkills()) {
    Offer<SkillsItem>(skill, MyGameEntry::MyGameData->GetSkillQualityLevel(skill));
  }
}

}  // namespace qv
