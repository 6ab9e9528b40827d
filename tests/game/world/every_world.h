// Visits each playable scene, and each of 256 maps of each random level, with the enemies of a grown map put away.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/tile_map.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/game_fixture.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/random_map/random_map_sky_collider.h"

namespace qv {

// From the foot of the lowest ground drawn to the top of the highest, and from the leftmost to the rightmost.
inline Rect GroundExtent() {
  std::optional<Rect> extent;
  for (const TileMap* tiles : World::Get().Root().FindAllInChildren<TileMap>()) {
    if (tiles->Object().Name != "GroundTiles" || !tiles->Object().IsActiveInHierarchy()) continue;
    const Rect area = BoundsAfter(tiles->DrawTransform(), *tiles->LocalBounds());
    if (!extent) extent = area;
    extent = Rect{{std::min(extent->Min.x, area.Min.x), std::min(extent->Min.y, area.Min.y)},
                  {std::max(extent->Max.x, area.Max.x), std::max(extent->Max.y, area.Max.y)}};
  }
  return extent.value_or(Rect{});
}

class EveryWorld : public GameTest {
 protected:
  static constexpr int kMapsOfEachLevel = 256;

  static RandomMapPieceController* RandomLevel() {
    return World::Get().Root().FindInChildren<RandomMapPieceController>();
  }

  // The water of the world, each merged stretch once.
  static std::vector<Rect> Waters() {
    std::vector<Rect> waters;
    for (const Collider* collider : World::Get().Root().FindAllInChildren<Collider>()) {
      if (collider->IsTrigger() && collider->IsEnabled() && collider->Object().IsActiveInHierarchy() &&
          collider->Layer() == LayerId("Water"))
        waters.push_back(collider->Bounds());
    }
    return waters;
  }

  // A water by the world's name, or in a random level by its piece's name, which says whether the piece is turned, and
  // where it lies in the piece: a piece's water has the same banks in every map.
  static std::string WaterKey(const std::string& where, const Rect& water) {
    const std::string world = where.substr(0, where.find(" with seed"));
    std::string key = fmt::format("{} at ({:.0f}, {:.0f})", world, water.Min.x, water.Min.y);
    if (RandomMapPieceController* level = RandomLevel()) {
      for (const auto& piece : level->AllSpawnedMaps) {
        const Rect room = piece->Bounds();
        if (!room.Contains(water.Center())) continue;
        const Vec2 offset = water.Min - room.Min;
        key = fmt::format("{}, {} at ({:.0f}, {:.0f})", world, piece->Object().Name, offset.x, offset.y);
      }
    }
    return key;
  }

  // `visit` is called with the name of the world, for the faults found in it; a walk that asks much of each map may
  // take fewer maps of each level.
  void VisitEveryWorld(const std::function<void(const std::string& where)>& visit, int maps = kMapsOfEachLevel) {
    Game().ReachMenu();
    for (const int scene : PlayableSceneIds()) {
      Game().ChangeScene(scene);
      const std::string name = MyGameEntry::MyDataTable->GetScene(scene)->AssetName;
      RandomMapPieceController* level = RandomLevel();
      if (!level) {
        visit(name);
        continue;
      }
      for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
        enemy->Object().SetActive(false);
      }
      RandomMapSkyCollider& sky = *level->Object().FindInChildren<RandomMapSkyCollider>();
      for (int seed = 1; seed <= maps && !HasFatalFailure(); ++seed) {
        Random::Seed(seed);
        Ref<RandomMapPieceFsmBase> end;
        const RoutineHandle growth = level->StartRoutine(level->GrowMap(end));
        ASSERT_TRUE(StepUntil([&] { return !growth.IsRunning(); }));
        sky.Excute(level->AllSpawnedMaps);
        visit(fmt::format("{} with seed {}", name, seed));
      }
    }
  }
};

}  // namespace qv
