// Portals, room doors, magic-square switches, and the end of a level.
#pragma once

#include "framework/event/event.h"

namespace qv {

class Collider;
class PortalController;
class RandomMapObjectEntitySpawner;
class RandomMapRandomRewardBoxItem;
class RoomDoorItem;
class SceneObject;

// Through a portal, in this order.
struct ReadyEnterPortalEventArgs : Event<ReadyEnterPortalEventArgs> {
  const Tracked* Target = nullptr;  // whoever used it
  Collider* Portal = nullptr;
  int FromSceneID = 0;
  bool FromMapEndPoint = false;
};
struct EnterPortalSuccessEventArgs : Event<EnterPortalSuccessEventArgs> {
  Collider* PortalCollider = nullptr;
};
struct RequestEnterPortalEventArgs : Event<RequestEnterPortalEventArgs> {
  Collider* PortalCollider = nullptr;
};

struct RedSoulEnterPortalSuccessEventArgs : Event<RedSoulEnterPortalSuccessEventArgs> {};
struct PortalProgressChangedEventArgs : Event<PortalProgressChangedEventArgs> {};

// Through a room door, in this order.
struct RequestEnterRoomEventArgs : Event<RequestEnterRoomEventArgs> {
  RoomDoorItem* Owner = nullptr;  // the door used
  Ref<RoomDoorItem> Room;         // the door it leads to
};
struct AllowEnterRoomEventArgs : Event<AllowEnterRoomEventArgs> {
  RoomDoorItem* Owner = nullptr;
};
struct HeroEnterRoomSuccessEventArgs : Event<HeroEnterRoomSuccessEventArgs> {
  SceneObject* Door = nullptr;  // where the hero was put
};

// A switch offers itself as the sender; a hero who stands still answers in the switch's name.
struct RequestEnableMagicSquareInRotateEventArgs : Event<RequestEnableMagicSquareInRotateEventArgs> {};
struct AllowEnableMagicSquareInRotateEventArgs : Event<AllowEnableMagicSquareInRotateEventArgs> {};
struct RequestEnableMagicSquareOutRotateEventArgs : Event<RequestEnableMagicSquareOutRotateEventArgs> {};
struct AllowEnableMagicSquareOutRotateEventArgs : Event<AllowEnableMagicSquareOutRotateEventArgs> {};
struct ReuqestSwitchMagicSquareDoorEventArgs : Event<ReuqestSwitchMagicSquareDoorEventArgs> {};
struct AllowSwitchMagicSquareDoorEventArgs : Event<AllowSwitchMagicSquareDoorEventArgs> {};

// A random map hands the parts of its end piece to the boss arena.
struct RequestSetManEndPortalInstanceEventArgs : Event<RequestSetManEndPortalInstanceEventArgs> {
  PortalController* Portal = nullptr;
};
struct RequestSetMapEndObjectEntitySpawnerInstanceEventArgs
    : Event<RequestSetMapEndObjectEntitySpawnerInstanceEventArgs> {
  RandomMapObjectEntitySpawner* Spawner = nullptr;
};
struct RequestSetMapEndRandomRewardBoxInstanceEventArgs : Event<RequestSetMapEndRandomRewardBoxInstanceEventArgs> {
  RandomMapRandomRewardBoxItem* RandomRewardBox = nullptr;
};
// The sky collider, which is the sender, has been laid out.
struct ExcutedMapSkyColliderFinishedEventArgs : Event<ExcutedMapSkyColliderFinishedEventArgs> {};

// Hazards rest while the boss makes its entrance.
struct RequestDisableMapDebuffObjectEventArgs : Event<RequestDisableMapDebuffObjectEventArgs> {};
struct RequestEnableMapDebuffObjectEventArgs : Event<RequestEnableMapDebuffObjectEventArgs> {};
struct HideMapEndWallEventArgs : Event<HideMapEndWallEventArgs> {};
struct CurrentMapFinishedEventArgs : Event<CurrentMapFinishedEventArgs> {};

// Administrator commands.
struct RequestUpdateTestPortalStatusEventArgs : Event<RequestUpdateTestPortalStatusEventArgs> {};
struct SetActiveTriggerObjectStatusEventArgs : Event<SetActiveTriggerObjectStatusEventArgs> {
  bool Status = false;
};
struct RequestSetTileMapSizeEventArgs : Event<RequestSetTileMapSizeEventArgs> {
  float TransformSize = 0;
  float GridCellGapSize = 0;
};

}  // namespace qv
