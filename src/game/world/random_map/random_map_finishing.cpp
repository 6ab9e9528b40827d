// The controller's way from the start of the scene to the hero's arrival.
#include <algorithm>
#include <map>

#include "engine/physics/physics.h"
#include "engine/render/tile_map.h"
#include "framework/entity/entity_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/combat_events.h"
#include "game/events/level_events.h"
#include "game/services/camera/camera_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/map/map_bounds.h"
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
// The rock about the open places is drawn lit for this far, and fades into the dark deeper in.
constexpr float kLitEdge = 3;
// What the baker names a piece's drawn ground.
constexpr std::string_view kGroundTiles = "GroundTiles";

// Far enough out for a view twice as wide as high to show the whole map.
int WidestZoom(Vec2 mapSize, float nearestZoom) {
  const bool isTall = mapSize.y > mapSize.x / 2;
  const float fitted = std::max(isTall ? mapSize.y / 2 : mapSize.x / 4, nearestZoom);
  return static_cast<int>(fitted) + (isTall ? 20 : 10);
}

bool IsOnSurface(const RandomMapPieceFsmBase& piece) { return piece.Space != RandomMapPieceSpaceType::UnderGround; }

// All that the pieces draw of their ground, the cliffs at the ends of the surface up to their tops included.
std::optional<Rect> DrawnGround(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces) {
  std::optional<Rect> drawn;
  for (const auto& piece : pieces) {
    for (const TileMap* tiles : piece->Object().FindAllInChildren<TileMap>()) {
      if (tiles->Object().Name != kGroundTiles || !tiles->LocalBounds()) continue;
      Extend(drawn, BoundsAfter(tiles->DrawTransform(), *tiles->LocalBounds()));
    }
  }
  return drawn;
}

// The first piece of the chain of caves that the cave belongs to: the one under a shaft.
const RandomMapPieceFsmBase& ChainOf(const RandomMapPieceFsmBase& cave) {
  const RandomMapPieceFsmBase* first = &cave;
  while (first->BeforeMapPiece && !IsOnSurface(*first->BeforeMapPiece)) first = first->BeforeMapPiece;
  return *first;
}

// From the left of the leftmost place that no rock fills to the right of the rightmost, among the pieces; over a piece
// on the surface the sky is open too. Each piece is looked at one cell a column, from its sides inwards.
std::pair<float, float> OpenBetween(const std::vector<const RandomMapPieceFsmBase*>& pieces) {
  const ContactFilter rock = ContactFilter::SolidOnly(LayerMask{"Ground"});
  const auto isOpen = [&](const RandomMapPieceFsmBase& piece, float x) {
    const Rect bounds = piece.Bounds();
    const float top = bounds.Max.y + (IsOnSurface(piece) ? 1 : 0);
    for (float y = bounds.Min.y + 0.5f; y < top; ++y) {
      if (!Physics::Get().Overlaps(Shape::Circle({x, y}, 0.25f), rock)) return true;
    }
    return false;
  };
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (const RandomMapPieceFsmBase* piece : pieces) {
    const Rect bounds = piece->Bounds();
    for (float x = bounds.Min.x + 0.5f; x < std::min(left, bounds.Max.x); ++x) {
      if (!isOpen(*piece, x)) continue;
      left = x - 0.5f;
      break;
    }
    for (float x = bounds.Max.x - 0.5f; x > std::max(right, bounds.Min.x); --x) {
      if (!isOpen(*piece, x)) continue;
      right = x + 0.5f;
      break;
    }
  }
  return {left, right};
}

// The bottom of the lowest place in the piece that no rock fills, looked at one cell a column from the foot up.
float LowestOpen(const RandomMapPieceFsmBase& piece) {
  const ContactFilter rock = ContactFilter::SolidOnly(LayerMask{"Ground"});
  const Rect bounds = piece.Bounds();
  float lowest = bounds.Max.y;
  for (float x = bounds.Min.x + 0.5f; x < bounds.Max.x; ++x) {
    for (float y = bounds.Min.y + 0.5f; y < lowest; ++y) {
      if (Physics::Get().Overlaps(Shape::Circle({x, y}, 0.25f), rock)) continue;
      lowest = y - 0.5f;
      break;
    }
  }
  return lowest;
}

// The layers that the play camera keeps its view in. The surface: a part over each of its pieces, from the lit edge of
// the rock under the lowest place open in it (at most the foot of the ground) up to the roof; and each chain of caves,
// from the foot of its ground up to the surface's floor (the ground of the surface or the bedrock over the caves). Each
// reaches from its leftmost open place to its rightmost, and the lit edge of the rock past them. At the ends of the
// surface the sky over an outer wall is open up to the face of the cliff, so the hero is in view on its top.
std::vector<CameraComponent::ViewLayer> ViewLayersOf(const std::vector<Ref<RandomMapPieceFsmBase>>& pieces,
                                                     float roof) {
  std::vector<const RandomMapPieceFsmBase*> surface;
  std::map<const RandomMapPieceFsmBase*, std::vector<const RandomMapPieceFsmBase*>> chains;
  float floor = std::numeric_limits<float>::lowest();
  for (const auto& piece : pieces) {
    if (!IsOnSurface(*piece)) {
      chains[&ChainOf(*piece)].push_back(piece);
      continue;
    }
    surface.push_back(piece);
    for (const auto& exit : piece->Channels()) {
      const bool isSide = exit->Channel == RandomMapChannelType::Left || exit->Channel == RandomMapChannelType::Right;
      if (isSide) floor = std::max(floor, exit->ChannelPoint().y);
    }
  }
  const auto foot = [](const auto& layer) {
    return std::ranges::min(layer, {}, [](const auto* piece) { return piece->Bounds().Min.y; })->Bounds().Min.y;
  };
  std::vector<CameraComponent::ViewLayer> layers;
  if (!surface.empty()) {
    const auto [left, right] = OpenBetween(surface);
    const float ground = foot(surface);
    CameraComponent::ViewLayer parts;
    for (const RandomMapPieceFsmBase* piece : surface) {
      const Rect bounds = piece->Bounds();
      const float from = std::max(bounds.Min.x, left - kLitEdge);
      const float to = std::min(bounds.Max.x, right + kLitEdge);
      if (from < to) parts.push_back({{from, std::max(ground, LowestOpen(*piece) - kLitEdge)}, {to, roof}});
    }
    if (!parts.empty()) layers.push_back(std::move(parts));
  }
  for (const auto& [first, chain] : chains) {
    const auto [left, right] = OpenBetween(chain);
    const float top = std::max(floor, chain.front()->Bounds().Max.y);
    if (left < right) layers.push_back({{{left - kLitEdge, foot(chain)}, {right + kLitEdge, top}}});
  }
  return layers;
}

}  // namespace

void RandomMapPieceController::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add(this, &RandomMapPieceController::OnShowObjectBaseEntitySuccessEvent);
  m_subscriptions.Add<ShowEntityFailureEventArgs>(this, &RandomMapPieceController::OnShowEntityFailureEvent);
  m_subscriptions.Add<RequestSetSceneMapCameraDataEventArgs>(
      this, &RandomMapPieceController::OnRequestSetSceneMapCameraDataEvent);
  m_subscriptions.Add(this, &RandomMapPieceController::OnRequestSetTileMapSizeEvent);
  m_subscriptions.Add<ExcutedMapSkyColliderFinishedEventArgs>(this, [this](const auto& finished) {
    if (const Ref<RandomMapSkyCollider> sky = finished.Sender.template As<RandomMapSkyCollider>())
      FrameView(sky->SkyHeight());
  });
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
  if (sky) {
    sky->Excute(AllSpawnedMaps);
  } else {
    FrameView(CalculateSize().Max.y);
  }
}

// The map is finished once its sky is laid, and the play camera's view keeps inside it from then on: on its surface
// or in the chain of caves that holds the hero.
void RandomMapPieceController::FrameView(float roof) {
  MyGameEntry::MyCamera->SetViewAreas(ViewLayersOf(AllSpawnedMaps, roof), DrawnGround(AllSpawnedMaps));
}

void RandomMapPieceController::OnRequestEndSceneObjectBehaviourEvent() {
  StartOrStopWaitRandomMapSpawn(false);
  MyGameEntry::MyCamera->SetViewAreas({});
}

// The fog lies over the pieces and a margin about them, and over all the ground that the map draws, the cliffs at the
// ends and the bedrock past them too, so that none of it shows before the hero has come near.
void RandomMapPieceController::FrameMap() {
  const Rect bounds = CalculateSize();
  if (m_mapMask) {
    std::optional<Rect> fogged = bounds.Grown(kMaskMargin / 2.f);
    if (const std::optional<Rect> drawn = GroundTheMapsDraw(Object())) Extend(fogged, *drawn);
    m_mapMask->Object().SetActive(true);
    m_mapMask->SetSize(fogged->Size(), {});
    m_mapMask->Object().SetPosition(fogged->Center());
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
