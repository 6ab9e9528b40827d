// The village's tower of difficulties: a platform for each level unlocked, and a portal on each that chooses it.
#pragma once

#include <vector>

#include "game/world/portals/portal_item.h"
#include "game/world/scene_behaviour.h"

namespace qv {

// All lists but the last are indexed by difficulty level.
class PlatformTowerController : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  void OnRequestStartSceneObjectBehaviourEvent() override;
  void UpdatePlatforms();
  void UpdatePortals();
  void UpdateTestPortals();
  void OnEnterPortalSuccessEvent(const EnterPortalSuccessEventArgs& entered);

  Objects PlatformSet;
  std::vector<Ref<PortalItem>> PortalItemSet;
  Objects BeaconTowerLeftFireEffectSet;
  Objects BeaconTowerRightFireEffectSet;
  Objects StoneTabletSet;
  Objects TestPortals;
};

}  // namespace qv
