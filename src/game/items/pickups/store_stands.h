// The stands on which the hero finds every weapon and skill that he owns, laid out in a centred row.
#pragma once

#include <vector>

#include "game/items/item_base.h"
#include "game/world/scene_behaviour.h"

namespace qv {

class StoreStand : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  // Puts out one more pickup, which stays when it is taken. The callback runs as it goes back to its pool.
  template <class Item>
  void Offer(auto kind, int qualityLevel, Callback<void(ItemBase&)> onUnspawn);
  // Centres the row of pickups on the stand.
  void LayOut();
  void UnSpawnAll();
  void Forget(ItemBase& pickup);

 private:
  float m_distance = 3;
  Ref<SceneObject> m_row;
  std::vector<Ref<ItemBase>> m_pickups;
};

class HeroWeaponsStoreController : public StoreStand {
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override { UnSpawnAllWeapons(); }
  // Lays the row out anew, after a weapon was won or sharpened.
  void UpdateHeroWeaponData();
  void SpawnAllWeapons();
  void UnSpawnAllWeapons() { UnSpawnAll(); }
  void OnUnSpawnWeaponItemCallBack(ItemBase& item) { Forget(item); }
};

class HeroSkillsStoreController : public StoreStand {
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override { UnSpawnAllSkills(); }
  // Lays the row out anew, after a skill was won or upgraded.
  void UpdateHeroSkillData();
  void SpawnAllSkill();
  void UnSpawnAllSkills() { UnSpawnAll(); }
  void OnUnSpawnSkillItemCallBack(ItemBase& item) { Forget(item); }
};

}  // namespace qv
