/*
 * Gives the cameras of the world map and the mini-map their render textures, moves and zooms the
 * world map's view within the level's limits, and keeps the saved trip counts. OnWake makes the
 * textures, then OnStarted subscribes to the events that drive the rest. Moves change
 * MapCameraParent and zooms change its three cameras together; both end in a clamp against limits
 * that SetMapCameraDataEventArgs replaces. MyData is empty until InitAllData runs, so counting a
 * trip needs that event first.
 */
#include "game/world/map/map_component.h"

#include "framework/setting/setting_component.h"
#include "game/events/camera_events.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/events/startup_events.h"
#include "game/savedata/save_data_support.h"
#include "game/services/camera/camera_component.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr IVec2 kMiniMapPixels{256, 128};
constexpr IVec2 kMapPixels{512, 256};
constexpr IVec2 kMarkerPixels{1024, 512};

TexturePtr GiveTarget(Camera& camera, IVec2 size) { return camera.Target = Texture::MakeTarget(size); }

// Of two limits that cross, the lower one is tried first.
float Limited(float value, int low, int high) { return value < low ? low : std::min<float>(value, high); }

}  // namespace

void MapComponent::Describe(Fields& fields) {
  fields("MapCameraParent", MapCameraParent);
  fields("CameraMap", m_cameraMap);
  fields("CameraMapObject", m_cameraMapObject);
  fields("CameraMapMask", m_cameraMapMask);
  fields("MiniCameraParent", m_miniCameraParent);
  fields("CameraMiniMap", m_cameraMiniMap);
  fields("CameraMiniObject", m_cameraMiniObject);
  fields("CameraMiniMask", m_camerMiniMask);
  fields("ScaleCameraSizeRatio", m_scaleCameraSizeRatio);
  fields("OriginSize", m_originSize);
}

void MapComponent::OnWake() {
  RTMap = GiveTarget(*m_cameraMap, kMapPixels);
  RTMapObject = GiveTarget(*m_cameraMapObject, kMarkerPixels);
  RTMapMask = GiveTarget(*m_cameraMapMask, kMapPixels);
  RTMiniMap = GiveTarget(*m_cameraMiniMap, kMiniMapPixels);
  RTMiniObject = GiveTarget(*m_cameraMiniObject, kMiniMapPixels);
  RTMiniMapMask = GiveTarget(*m_camerMiniMask, kMiniMapPixels);
}

void MapComponent::OnStarted() {
  // Markers and fog are for the maps alone.
  Camera::Main()->CullingMask = ~(m_cameraMapObject->CullingMask | m_cameraMapMask->CullingMask);

  Subscribe<StartInitGameDataEventArgs>(this, &MapComponent::InitAllData);
  Subscribe<SaveGameDataEventArgs>(this, &MapComponent::SaveGameData);
  Subscribe<ShowHeroSuccessEventArgs>(this, &MapComponent::OnShowHeroSuccessEvent);
  Subscribe(this, &MapComponent::OnSetMapCameraDataEvent);
  Subscribe<RequestEnableMapCameraEventArgs>(this, [this] { MapCameraParent->SetActive(true); });
  Subscribe<RequestDisableMapCameraEventArgs>(this, [this] { MapCameraParent->SetActive(false); });
  Subscribe<RequestResetMapCameraSizeEventArgs>(this, [this] { SetMapCameraSize(m_originSize); });
  // The offset is added to the current size, so repeated zooms build up until a limit holds them:
  // with a ratio of 1, size 50 and an offset of -5 give 45.
  Subscribe<RequestSetMapCameraSizeOffsetEventArgs>(this, [this](const auto& zoom) {
    SetMapCameraSize(MapMiniObjectSize() + zoom.SizeOffset * m_scaleCameraSizeRatio);
  });
  Subscribe(this, &MapComponent::OnRequestMoveMapCameraEvent);
}

void MapComponent::OnLateUpdate() { m_miniCameraParent->SetPosition(MyGameEntry::MyCamera->MiniMapParent->Position()); }

// Loaded counts are put through HoldStored with the range from 0 to the largest int. Without
// stored data an empty record is made and handed to the setting at once.
void MapComponent::InitAllData() {
  MyData = MyGameEntry::Setting->GetObject<MapData>(MapData::kSettingName);
  if (MyData) {
    for (auto& [scene, trips] : MyData->EnterSceneCounter) {
      savedata::HoldStored("count of trips", trips, 0, std::numeric_limits<int>::max());
    }
    return;
  }
  MyData = MapData{};
  SaveGameData();
}

void MapComponent::AddMapCounter(int sceneID) { savedata::Increase(MyData->EnterSceneCounter[sceneID]); }

void MapComponent::SaveGameData() {
  if (MyData) MyGameEntry::Setting->SetObject(MapData::kSettingName, *MyData);
}

void MapComponent::OnShowHeroSuccessEvent() {
  MyGameEntry::MyCamera->PauseFollow = false;
  const GameSceneSettingComponent& scene = *MyGameEntry::MyGameSceneSetting;
  const bool comesFromVillage = scene.CachedPreviousSceneID == MyGameEntry::MyDataTable->GetVillageScene()->Id();
  // A trip counts only when the scene before was the village and the scene id differs from the one
  // counted last, so showing the hero again in the same scene adds nothing. The save request below
  // goes out in either case.
  if (comesFromVillage && m_cachedCurrentSceneID != scene.CurrentSceneID) {
    m_cachedCurrentSceneID = scene.CurrentSceneID;
    AddMapCounter(scene.CurrentSceneID);
  }
  Fire(RequestSaveGameDataFileEventArgs{}, this);
}

void MapComponent::OnSetMapCameraDataEvent(const SetMapCameraDataEventArgs& limits) {
  MapMinX = limits.MinX;
  MapMaxX = limits.MaxX;
  MapMinY = limits.MinY;
  MapMaxY = limits.MaxY;
  m_maxMapMoveOffset = limits.Offset;
  MinSize = limits.MinSize;
  MaxSize = limits.MaxSize;
  // Both clamps wait until all the limits are stored, so a view left outside them is pulled in at
  // once. With MapMaxX 100 and an offset of 40, a view at x 200 lands on 140.
  ClampMapCameraPosition();
  ClampMapCameraSize();
}

// A drag moves the picture equally far at every zoom.
void MapComponent::OnRequestMoveMapCameraEvent(const RequestMoveMapCameraEventArgs& pan) {
  // The ratio shrinks with the view: at size 25 and an origin size of 50 it is 0.5, so a drag of
  // 10 moves the parent by 5 units.
  m_moveCameraPositionRatio = MapMiniObjectSize() / m_originSize;
  AddMapCameraX(pan.MoveOffset.x * m_moveCameraPositionRatio);
  AddMapCameraY(pan.MoveOffset.y * m_moveCameraPositionRatio);
}

void MapComponent::SetMapCameraX(float x) {
  MapCameraParent->SetPosition({x, MapCameraParent->Position().y});
  ClampMapCameraPosition();
}

void MapComponent::SetMapCameraY(float y) {
  MapCameraParent->SetPosition({MapCameraParent->Position().x, y});
  ClampMapCameraPosition();
}

void MapComponent::AddMapCameraX(float x) { SetMapCameraX(MapCameraParent->Position().x + x); }

void MapComponent::AddMapCameraY(float y) { SetMapCameraY(MapCameraParent->Position().y + y); }

void MapComponent::ClampMapCameraPosition() {
  const Vec2 position = MapCameraParent->Position();
  MapCameraParent->SetPosition({Limited(position.x, MapMinX - m_maxMapMoveOffset, MapMaxX + m_maxMapMoveOffset),
                                Limited(position.y, MapMinY - m_maxMapMoveOffset, MapMaxY + m_maxMapMoveOffset)});
}

// Passing the marker camera's size back through the setter brings it within the limits and gives
// the other two cameras the same size.
void MapComponent::ClampMapCameraSize() { SetMapCameraSize(MapMiniObjectSize()); }

// The three cameras have to share one size, or terrain, markers and fog would no longer line up. A
// reset is cut as well: with MaxSize 40, an origin size of 50 gives 40.
void MapComponent::SetMapCameraSize(float size) {
  for (const auto& camera : {m_cameraMap, m_cameraMapObject, m_cameraMapMask}) {
    camera->OrthographicSize = Limited(size, MinSize, MaxSize);
  }
}

}  // namespace qv
