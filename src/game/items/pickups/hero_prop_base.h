// The base of what lies in the world until the hero takes it. Using one only asks the hero to pick it up: his
// animation then calls EnableProp.
#pragma once

#include <vector>

#include "game/items/hero_prop.h"
#include "game/items/item_object_pool_component.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {

struct RequestHeroPropResetSafePointEventArgs;

class HeroPropBase : public ItemBase, public IInterActive, public IHeroProp {
 public:
  void Describe(Fields& fields) override;

  SceneObject& Target() const override { return Object(); }
  void EnableInterActive(ObjectBaseEntity& user) override;

 protected:
  // A subclass that overrides these calls them too.
  void OnSpawn() override;
  void OnUnspawn() override;

  // The hero turns to whatever else is at hand.
  void OfferNextInterActive();

  float m_randomOffset = 0;

 private:
  // A prop that fell out of the level waits for the hero to stand, and comes to him.
  void OnRequestHeroPropResetSafePointEvent(const RequestHeroPropResetSafePointEventArgs& fall);
  void StartOrStopWaitHeroOnGround(bool value);
  Routine ExcuteWaitHeroOnGround();

  RoutineSlot m_waitHeroOnGround;
};

// Moves a drop that far in some direction, so that two from one point do not lie exactly on each other.
void ShiftAtRandom(SceneObject& drop, float distance);
// An index outside the list hides them all.
void ShowOnly(const std::vector<Ref<SceneObject>>& looks, int index);

}  // namespace qv
