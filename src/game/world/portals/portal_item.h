// The portals of hand-made scenes, which need no charge, and the area that closes one behind the hero.
#pragma once

#include "engine/physics/contact_listener.h"
#include "game/items/item_base.h"
#include "game/world/portals/portal.h"

namespace qv {

// Placed in a scene, it fills itself in when that starts. Taken from the pool, it waits for SetData.
class PortalItem : public ItemBase, public Portal {
 public:
  // It leads to the player's next battle in place of TargetSceneIndex.
  bool LinkBattleMapSceneID = false;

  void Describe(Fields& fields) override;

  void SetData(int sceneIndex, int styleIndex, Callback<void(ItemBase&)> onUnspawn = {});
  using Portal::ClosePortal;
  void ClosePortal();

 private:
  Component& Self() override { return *this; }
  int Number() const override { return m_number; }
  void OnCreated() override;
  void OnStarted() override;
  void OnSpawn() override;
  void OnUnspawn() override;
  void FillIn();
  void ResetData();

  int m_number = 0;
  bool m_cachedPortalData = false;  // the hero can arrive here
  bool m_autoFillData = false;
  bool m_isFilledIn = false;
  Subscriptions m_sceneEvents;
};

// Closes its portal when a body that the filter takes is in the trigger on its object.
class ClosePortalTrigger : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<PortalItem> m_portal;
  ContactFilter m_cf2D{LayerMask{"Player"}};
};

}  // namespace qv
