// The portal at the end of a level. It stays locked until the red souls of the fallen have charged it.
#pragma once

#include "game/world/portals/portal.h"

namespace qv {

class PortalController : public Component, public Portal {
 public:
  PortalController() { FromMapEndPoint = true; }
  void Describe(Fields& fields) override;

  void SetData(int sceneIndex, int styleIndex);
  void UpdatePortalStatus();
  // Makes it the place that red souls fly to, until it is disabled.
  void SetScenePortal();
  void EnableInterActive(ObjectBaseEntity& user) override;
  using Portal::ClosePortal;
  void ClosePortal();

 private:
  Component& Self() override { return *this; }
  int Number() const override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ResetData();
  void OnRequestEnablePortalEvent();

  Ref<SceneObject> m_goLock;
  Subscriptions m_subscriptions;
};

}  // namespace qv
