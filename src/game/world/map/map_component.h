// The pictures behind the world map and the mini-map, and the saved count of the trips into each scene.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/render/camera.h"
#include "framework/base/framework_component.h"
#include "game/events/camera_events.h"
#include "game/world/map/map_events.h"

namespace qv {

struct MapData {
  static constexpr std::string_view kSettingName = "MyMapData";

  // By scene id: how often the hero went there from the village.
  OrderedMap<int, int> EnterSceneCounter;

  void Describe(Fields& fields) { fields("EnterSceneCounter", EnterSceneCounter); }
};

class MapComponent : public FrameworkComponent {
 public:
  std::optional<MapData> MyData;
  // A map is three pictures laid over each other: terrain, markers and fog.
  TexturePtr RTMap, RTMapObject, RTMapMask;
  TexturePtr RTMiniMap, RTMiniObject, RTMiniMapMask;
  // Carries the three cameras of the full map.
  Ref<SceneObject> MapCameraParent;

  void Describe(Fields& fields) override;

  // It stops at the largest int.
  void AddMapCounter(int sceneID);
  // A scene that is asked about is listed from then on.
  int GetMapCounter(int sceneID) { return MyData->EnterSceneCounter[sceneID]; }

  // The level's limits of the view's position, which it may pass by an offset, and of its zoom.
  int MapMinX = 0, MapMaxX = 0, MapMinY = 0, MapMaxY = 0;
  int MinSize = 10, MaxSize = 70;

  // The view stays within the limits.
  void SetMapCameraX(float x);
  void SetMapCameraY(float y);
  void AddMapCameraX(float x);
  void AddMapCameraY(float y);
  float MapMiniObjectSize() const { return m_cameraMapObject->OrthographicSize; }

 private:
  void OnWake() override;
  void OnStarted() override;
  void OnLateUpdate() override;
  void InitAllData();
  void SaveGameData();
  void OnShowHeroSuccessEvent();
  void OnSetMapCameraDataEvent(const SetMapCameraDataEventArgs& limits);
  void OnRequestMoveMapCameraEvent(const RequestMoveMapCameraEventArgs& pan);
  void ClampMapCameraPosition();
  void ClampMapCameraSize();
  void SetMapCameraSize(float size);

  Ref<Camera> m_cameraMap, m_cameraMapObject, m_cameraMapMask;
  Ref<Camera> m_cameraMiniMap, m_cameraMiniObject, m_camerMiniMask;
  Ref<SceneObject> m_miniCameraParent;
  float m_scaleCameraSizeRatio = 1;
  float m_originSize = 50;
  float m_moveCameraPositionRatio = 1;  // of the last drag
  int m_maxMapMoveOffset = 40;
  std::optional<int> m_cachedCurrentSceneID;  // the scene counted last
};

}  // namespace qv
