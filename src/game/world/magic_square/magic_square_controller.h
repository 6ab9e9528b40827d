// The one per magic-square scene: the fog and the map view of the whole set of rooms, and the spiked channel that
// is laid before whichever room's door was opened last.
#pragma once

#include "game/world/scene_behaviour.h"

namespace qv {

class MagicSquareMapItem;
class RandomMapMask;

class MagicSquareController : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

  // An exit that points down never gets the channel.
  void SetPitfallChannel(const MagicSquareMapItem& mapItem, bool status);

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;

  Ref<RandomMapMask> MapMask;
  Ref<SceneObject> m_tfPitfallChannel;
  Vec2 MapSize{300, 300};
  Vec2 MapCenter;
  Vec2 m_blackBackGroundSizeOffset{40, 40};
  int cameraMinX = -150;
  int cameraMaxX = 150;
  int cameraMinY = -150;
  int cameraMaxY = 150;
  int MaxMiniMapOffsetValue = 40;
};

}  // namespace qv
