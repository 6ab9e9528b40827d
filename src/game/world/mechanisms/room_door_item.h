// A door between two rooms of one scene. The room behind it decides the music and the limits of the map.
#pragma once

#include <string>

#include "game/world/interaction/inter_active.h"
#include "game/world/map/map_events.h"
#include "game/world/scene_behaviour.h"

namespace qv {

class RoomDoorItem : public SceneBehaviour, public IInterActive {
 public:
  void Describe(Fields& fields) override;

  // Where a hero arrives who comes out of this door.
  SceneObject* RoomWay() const { return m_linkRoom ? m_linkRoom->m_tfRoomEnter.Get() : nullptr; }
  // The leaf's width: 1 when closed, 0.1 when open.
  float Progress() const;
  // Whether the leaf is swinging, and whether it stands open.
  bool IsRun() const { return m_corDoor.IsRunning(); }
  bool IsOpen() const;

  void EnableInterActive(ObjectBaseEntity& user) override;
  void ShowOrHideInterActiveTip(bool show) override;
  void EnableDoor(bool open, float speed) { m_corDoor.Start(*this, Swing(open, speed)); }
  // The hero has come out, and the screen is clear again.
  void OnOutEnd();

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OpenForHero();
  void PlayRoomMusic() const;
  void SendMapLimits();
  Routine Swing(bool open, float speed);

  bool External = false;  // it stands outdoors, and has a leaf
  // These three describe the room in which the door stands.
  SetMapCameraDataEventArgs m_limits{.Offset = 10};
  bool m_excuteMusic = true;
  int m_musicID = 0;  // below 1 for silence

  Ref<SceneObject> m_tfDoorSide;
  Curve m_ac{{0, 0}, {1, 1}};
  Ref<SceneObject> m_tfRoomEnter;  // beside the linked door
  Ref<RoomDoorItem> m_linkRoom;
  std::string OpenSoundPath;
  std::string CloseSoundPath;
  RoutineSlot m_corDoor;
};

}  // namespace qv
