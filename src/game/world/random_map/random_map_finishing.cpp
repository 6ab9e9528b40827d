// The controller's way from the start of the scene to the hero's arrival.
#include <algorithm>

#include "engine/render/tile_map.h"
#include "framework/entity/entity_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/combat_events.h"
#include "game/events/level_events.h"
#include "game/services/camera/camera_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/map/random_map_mask.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/random_map/random_map_sky_collider.h"
#include "game/world/scene_setting_events.h"
#include "game/world/scenery/ambience.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"
#include "game/world/spawning/scene_spawners.h"

namespace qv {
namespace {

constexpr int kMaxAttempts = 8;
constexpr Vec2 kMaskMargin{40, 40};

// Far enough out for a view twice as wide as high to show the whole map.
int WidestZoom(Vec2 mapSize, float nearestZoom) {
  const bool isTall = mapSize.y > mapSize.x / 2;
  const float fitted = std::max(isTall ? mapSize.y / 2 : mapSize.x / 4, nearestZoom);
  return static_cast<int>(fitted) + (isTall ? 20 : 10);
}

}  // namespace

void RandomMapPieceController::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add(this, &RandomMapPieceController::OnShowObjectBaseEntitySuccessEvent);
  m_subscriptions.Add<ShowEntityFailureEventArgs>(this, &RandomMapPieceController::OnShowEntityFailureEvent);
  m_subscriptions.Add<RequestSetSceneMapCameraDataEventArgs>(
      this, &RandomMapPieceController::OnRequestSetSceneMapCameraDataEvent);
  m_subscriptions.Add(this, &RandomMapPieceController::OnRequestSetTileMapSizeEvent);
  InitData();
  StartOrStopWaitRandomMapSpawn(true);
}

void RandomMapPieceController::StartOrStopWaitRandomMapSpawn(bool value) {
  m_corWaitRandomMapSpawn.StartOrStop(*this, value, ExcuteWaitRandomMapSpawn());
}

Routine RandomMapPieceController::ExcuteWaitRandomMapSpawn() {
  auto* sky = Object().FindInChildren<RandomMapSkyCollider>();
  if (sky) sky->Hide();
  Ref<RandomMapPieceFsmBase> end;
  for (int attempt = 0; attempt < kMaxAttempts && !end; ++attempt) co_await GrowMap(end);
  if (!end) {
    Log::Error("No map with a portal can be made from the pieces of {}.", Object().Path());
    while (!IsPlaying()) co_await NextFrame();
    co_return Queue(RequestChangeSceneEventArgs{.SceneIndex = MyGameEntry::MyDataTable->GetVillageScene()->Id()}, this);
  }

  end->Piece = RandomMapPieceType::End;
  FrameMap();
  Populate();
  SetUpPortals(*end);
  if (sky) sky->Excute(AllSpawnedMaps);
}

void RandomMapPieceController::FrameMap() {
  const Rect bounds = CalculateSize();
  if (m_mapMask) {
    m_mapMask->Object().SetActive(true);
    m_mapMask->SetSize(bounds.Size(), kMaskMargin);
    m_mapMask->Object().SetPosition(bounds.Center());
    m_mapMask->Excute();
  }
  const IVec2 low(bounds.Min);
  const IVec2 high(bounds.Max);
  const int nearestZoom = std::max(static_cast<int>(MyGameEntry::MyCamera->CameraSize()), 0);
  m_cameraData = {.MinX = low.x,
                  .MaxX = high.x,
                  .MinY = low.y,
                  .MaxY = high.y,
                  .Offset = m_maxMiniMapOffsetValue,
                  .MinSize = nearestZoom,
                  .MaxSize = WidestZoom(bounds.Size(), static_cast<float>(nearestZoom))};
  SendCameraData();
}

void RandomMapPieceController::Populate() {
  for (const auto& piece : AllSpawnedMaps) {
    piece->ExcuteBackGroundFill();
    RandomMapObjectEntitySpawner* spawner = piece->RandomObjectSpawner;
    if (!spawner) continue;
    if (piece->Piece == RandomMapPieceType::End && !piece->EnableSpawner) {
      Fire(RequestSetMapEndObjectEntitySpawnerInstanceEventArgs{.Spawner = spawner}, this);
      continue;
    }
    EnemyCount += spawner->GetRandomObjectEntityCount();
    spawner->Spawn();
  }
  for (const auto& piece : AllSpawnedMaps) {
    piece->ExcuteRandomSoulBallBox();
    piece->ExcuteRandomFoodBox();
    piece->ExcuteRandomCurrencyBox();
    piece->ExcuteRandomRewardBox();
  }
  m_awaitsEnemies = true;
  AdmitHeroAfterEnemies();
}

void RandomMapPieceController::SetUpPortals(const RandomMapPieceFsmBase& end) {
  for (const auto& piece : AllSpawnedMaps) {
    const bool isSpare = piece->Portal && piece->Piece == RandomMapPieceType::Middle;
    if (isSpare) piece->Portal->Object().SetActive(false);
  }
  end.Portal->SetScenePortal();
  Fire(RequestSetManEndPortalInstanceEventArgs{.Portal = end.Portal}, this);
}

void RandomMapPieceController::OnShowObjectBaseEntitySuccessEvent(const ShowObjectBaseEntitySuccessEventArgs& shown) {
  if (shown.Target->Camp() != CampType::Hero) {
    ++m_waitSpawnEnemy;
    return AdmitHeroAfterEnemies();
  }
  Fire(RequestPlaySoundItemEventArgs{}, this);
  for (const auto& piece : AllSpawnedMaps) piece->SetActiveAllDamageProp(true);
}

// The tiles are drawn as patches and stamps, not as cells, so there is no gap between cells to widen.
void RandomMapPieceController::OnRequestSetTileMapSizeEvent(const RequestSetTileMapSizeEventArgs& request) {
  for (const auto& piece : AllSpawnedMaps) {
    for (TileMap* tiles : piece->Object().FindAllInChildren<TileMap>()) {
      tiles->Object().SetLocalScale({request.TransformSize, request.TransformSize});
    }
  }
}

// An enemy that cannot be shown is neither waited for nor needed to open the portal.
void RandomMapPieceController::OnShowEntityFailureEvent() {
  if (!m_awaitsEnemies) return;
  --EnemyCount;
  AdmitHeroAfterEnemies();
}

void RandomMapPieceController::AdmitHeroAfterEnemies() {
  if (!m_awaitsEnemies || m_waitSpawnEnemy < EnemyCount) return;
  m_awaitsEnemies = false;
  if (EnemyCount > 0) Fire(ReadySpawnBattleSceneEnemyEventArgs{.Count = EnemyCount}, this);
  auto* spawner = AllSpawnedMaps.front()->Object().FindInChildren<SceneObjectEntitySpawner>();
  if (spawner) spawner->StartOrStopWaitMainProcedure(true);
}

}  // namespace qv
