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
  // Fills the stand now, and anew at each of these events.
  template <class... Changes>
  void FillAndFollow() {
    (m_subscriptions.Add<Changes>(this, [this] { Refill(); }), ...);
    Refill();
  }
  // Puts out one more pickup, which stays when it is taken.
  template <class Item>
  void Offer(auto kind, int qualityLevel);

 private:
  virtual void OfferAll() = 0;

  void OnRequestEndSceneObjectBehaviourEvent() override { Empty(); }
  void Refill();
  void Empty();

  float m_distance = 3;
  Ref<SceneObject> m_row;
  std::vector<Ref<ItemBase>> m_pickups;
};

class HeroWeaponsStoreController : public StoreStand {
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OfferAll() override;
};

class HeroSkillsStoreController : public StoreStand {
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OfferAll() override;
};

}  // namespace qv
