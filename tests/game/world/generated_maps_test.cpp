// Every map that the random levels grow, over 256 seeds each: no collider of a piece stands in another piece's room,
// and from where he arrives the hero reaches every box, every ledge and every exit. A piece's ledges are the cells
// that its own colliders let him reach from its exits, in the reach that its layout was checked with; in the whole
// map, with every piece's colliders, he must reach them all still.
#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/world/interaction/function_collider.h"
#include "game/world/map_area.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/random_map/random_map_sky_collider.h"

namespace qv {
namespace {

constexpr int kFirstSeed = 1000;
constexpr int kSeeds = 256;
// As high above a piece as a jump rises.
constexpr int kHeadroom = 6;
// A map's cells reach this far beside it, over the aprons of its closed ends.
constexpr float kAside = 16;

using Pieces = std::vector<Ref<RandomMapPieceFsmBase>>;

RandomMapPieceController& Level() { return *World::Get().Root().FindInChildren<RandomMapPieceController>(); }

std::vector<Collider*> CollidersOf(const SceneObject& object) { return object.FindAllInChildren<Collider>(); }

// The cells of one piece and the room above it, walled by the sky as the map is, with nothing of any other piece.
Area PieceArea(const RandomMapPieceFsmBase& piece, const RandomMapSkyCollider& sky) {
  Rect room = piece.Bounds();
  room.Max.y += kHeadroom;
  Area area(room);
  area.Lay(piece.Object().FindAllInChildren<Collider>(CollidersOf(sky.Object())));
  area.MarkExits(piece);
  return area;
}

Area MapArea(const Pieces& pieces, const RandomMapSkyCollider& sky) {
  Rect room = pieces.front()->Bounds();
  for (const auto& piece : pieces) room = room.Including(piece->Bounds());
  room.Min.x -= kAside;
  room.Max.x += kAside;
  room.Max.y = room.Min.y + std::ceil(sky.SkyHeight() + 2 - room.Min.y);
  Area area(room);
  std::vector<Collider*> colliders = CollidersOf(sky.Object());
  for (const auto& piece : pieces) colliders = piece->Object().FindAllInChildren<Collider>(std::move(colliders));
  area.Lay(colliders);
  for (const auto& piece : pieces) area.MarkExits(*piece);
  return area;
}

std::string Where(const RandomMapPieceFsmBase& piece) {
  return fmt::format("{} at ({:.1f}, {:.1f})", piece.Object().Name, piece.Bounds().Min.x, piece.Bounds().Min.y);
}

// Every collider below a piece, its bounds box aside, keeps out of the bounds of every other piece, in any state.
void CheckRooms(const Pieces& pieces, std::vector<std::string>& faults) {
  for (const auto& piece : pieces) {
    const Rect own = piece->Bounds().Grown(Vec2(kTouch));
    for (const Collider* collider : CollidersOf(piece->Object())) {
      const Rect box = collider->Bounds();
      if (collider->Object().Tag == "Map" || (own.Contains(box.Min) && own.Contains(box.Max))) continue;
      for (const auto& other : pieces) {
        if (other == piece || !box.Overlaps(other->Bounds().Grown(Vec2(-kTouch)))) continue;
        faults.push_back(
            fmt::format("{} of {} reaches into {}", collider->Object().Path(), Where(*piece), Where(*other)));
      }
    }
  }
}

void CheckReach(const Pieces& pieces, const RandomMapSkyCollider& sky, std::vector<std::string>& faults) {
  const Area map = MapArea(pieces, sky);
  const SceneObject& arrival = pieces.front()->Object().At("Arrival");
  const FootingGrid::Reached reached = map.Footings().Reach({map.CellAt(arrival.Position() + kUp * 0.5f)});
  for (const auto& piece : pieces) {
    const Area own = PieceArea(*piece, sky);
    int lost = 0;
    Vec2 first;
    const FootingGrid::Reached ledges = own.Footings().Reach(own.Exits(*piece));
    for (const Cell c : ledges.Cells()) {
      // Over a cave lies the ground of the piece above it.
      if (!piece->Bounds().Contains(own.PointOf(c)) || reached.Contains(map.CellAt(own.PointOf(c)))) continue;
      if (lost++ == 0) first = own.PointOf(c);
    }
    if (lost > 0) {
      faults.push_back(
          fmt::format("{}: {} places that its own ground reaches are out of reach, the first at "
                      "({:.1f}, {:.1f})",
                      Where(*piece), lost, first.x, first.y));
    }
    for (const RandomMapBox* box : piece->Object().FindAllInChildren<RandomMapBox>()) {
      if (!IsOn(box->Object()) || reached.Contains(map.CellAt(box->Position() + kUp * 0.5f))) continue;
      faults.push_back(fmt::format("{} of {} at ({:.1f}, {:.1f}) cannot be reached", box->Object().Name, Where(*piece),
                                   box->Position().x, box->Position().y));
    }
  }
}

class GeneratedMaps : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Game().ChangeScene(GetParam());
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      enemy->Object().SetActive(false);
    }
  }

  // Grows the map of that seed in place of the one there is, and walls its sky.
  void Grow(int seed) {
    Random::Seed(seed);
    Ref<RandomMapPieceFsmBase> end;
    const RoutineHandle growth = Level().StartRoutine(Level().GrowMap(end));
    ASSERT_TRUE(StepUntil([&] { return !growth.IsRunning(); }));
    ASSERT_TRUE(end);
    Sky().Excute(Level().AllSpawnedMaps);
  }
  static RandomMapSkyCollider& Sky() { return *Level().Object().FindInChildren<RandomMapSkyCollider>(); }
};

TEST_P(GeneratedMaps, NoPieceStandsInAnotherAndEveryBoxLedgeAndExitCanBeReached) {
  ShownHero().Object().SetActive(false);
  std::vector<std::string> faults;
  int failedMaps = 0;
  for (int seed = kFirstSeed; seed < kFirstSeed + kSeeds && !HasFatalFailure(); ++seed) {
    Grow(seed);
    std::vector<std::string> found;
    CheckRooms(Level().AllSpawnedMaps, found);
    CheckReach(Level().AllSpawnedMaps, Sky(), found);
    failedMaps += !found.empty();
    for (const std::string& fault : found) faults.push_back(fmt::format("seed {}: {}", seed, fault));
  }
  std::string shown;
  for (size_t i = 0; i < std::min<size_t>(faults.size(), 40); ++i) shown += faults[i] + "\n";
  EXPECT_EQ(failedMaps, 0) << faults.size() << " faults, the first ones:\n" << shown;
}

// Under the start, whose west side is closed, caves often run on to the west. The hero walks along one of them, past
// the start's edge.
TEST_P(GeneratedMaps, AHeroInACaveUnderTheStartWalksOnPastItsEdge) {
  constexpr float kBeyond = 4;
  const auto caveUnderTheEdge = [](float edge) -> const RandomMapPieceFsmBase* {
    for (const auto& piece : Level().AllSpawnedMaps) {
      const Rect room = piece->Bounds();
      if (piece->Space == RandomMapPieceSpaceType::UnderGround && room.Min.x < edge - kBeyond &&
          room.Max.x > edge + kBeyond)
        return piece;
    }
    return nullptr;
  };
  for (int seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
    Grow(seed);
    const float edge = Level().AllSpawnedMaps.front()->Bounds().Min.x;
    const RandomMapPieceFsmBase* cave = caveUnderTheEdge(edge);
    if (!cave) continue;
    // The floor of its exits, where the cave's own ground is whole from one side of the edge to the other.
    const float floor = cave->Channels().front()->ChannelPoint().y;
    const Area own = PieceArea(*cave, Sky());
    const auto isFloor = [&](float x) {
      const Cell c = own.CellAt({x, floor + 0.5f});
      return own.Footings().At(c) == Footing::Air && own.Footings().At({c.x, c.y - 1}) == Footing::Solid;
    };
    bool isWhole = true;
    for (float x = edge - kBeyond; x <= edge + kBeyond; ++x) isWhole = isWhole && isFloor(x);
    if (!isWhole) continue;

    SCOPED_TRACE(fmt::format("seed {}, {}", seed, Where(*cave)));
    PlaceHero({edge + kBeyond, floor + 1.01f});
    Step(10);
    Game().SetKey(Key::A, true);
    Step(100);
    Game().SetKey(Key::A, false);
    EXPECT_LT(ShownHero().Position().x, edge - kBeyond + 1);
    return;
  }
  FAIL() << "No cave runs under the start's edge.";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GeneratedMaps, testing::Values(3, 4, 5, 6));

}  // namespace
}  // namespace qv
