// Wherever a body falls, in every scene and in many maps of each theme, what it drops can be taken and read: one block
// from every half unit of every floor and from inside the rock below it, five and thirty from floors along the way and
// beside every door, and all three from inside and over every chasm, each come to rest on a floor where the hero
// stands, in his reach from where he arrives if the place of the fall is, near that place (the nearer bank, for a
// chasm or water), never under water nor past a closed door; no two counts shown meet where the blocks come to rest,
// and the counts shown add up to what lies there, also once the hero has taken some of thirty.
#include <fmt/format.h>

#include <array>
#include <map>
#include <ranges>
#include <string>

#include "drive/hero_control.h"
#include "drive/playable.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/combat/battle_component.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/items/pickups/currency_items.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map_area.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

// The scenes whose maps grow from a seed, each its own theme; their maps are shared out among the theme's parts, and
// the fixed scenes among theirs, so that each part is tested on its own.
constexpr std::array kThemes{3, 4, 5, 6};
constexpr int kMapsOfEachTheme = 8;
constexpr int kThemeParts = 8;
constexpr int kFixedParts = 2;
constexpr float kHalfUnit = 0.5f;
// One block is dropped every half unit along the floors, five every 8 units and thirty every 32.
constexpr float kFiveEvery = 8;
constexpr float kThirtyEvery = 32;
// The hero's body, standing.
constexpr Vec2 kBody{0.8f, 1.8f};
// Near where the owner fell: the first within this, past the use targets of a busy street, each further one a slot
// and a tenth on.
constexpr float kNear = 24;
constexpr float kSlot = 1.43f;
constexpr Vec2 kUp{0, 1};
// Each block reads "+10".
constexpr int kBlockValue = 10;

struct Shard {
  int Theme;  // or 0, for the fixed scenes
  int Part;
};

void PrintTo(const Shard& shard, std::ostream* out) { *out << "scene " << shard.Theme << " part " << shard.Part; }

std::vector<Shard> Shards() {
  std::vector<Shard> shards;
  for (int part = 0; part < kFixedParts; ++part) shards.push_back({0, part});
  for (const int theme : kThemes) {
    for (int part = 0; part < kThemeParts; ++part) shards.push_back({theme, part});
  }
  return shards;
}

std::string ShardName(const testing::TestParamInfo<Shard>& row) {
  const Shard& shard = row.param;
  return shard.Theme ? fmt::format("Scene{}Maps{}", shard.Theme, shard.Part) : fmt::format("FixedScenes{}", shard.Part);
}

// The value a count shows.
int ValueOf(const TextMesh& count) { return std::stoi(count.Value.substr(1)); }

ContactFilter Floors() { return ContactFilter::SolidOnly(MyGameEntry::MyGameSceneSetting->AllGroundLayerMask); }
// What stops the hero's body, a closed door's leaf among them; a deck holds him from above only.
ContactFilter Stops() { return ContactFilter::SolidOnly(LayerMask{"Ground", "Default"}); }
ContactFilter Leaves() { return ContactFilter::SolidOnly(LayerMask{"Default"}); }

// The harmful band of the chasm that the floor lies at the bottom of, if any.
std::optional<Rect> ChasmOver(Vec2 floor) {
  float room = 6;
  if (const auto roof = Physics::Get().Raycast(floor + kUp * 0.05f, kUp, room, Floors())) room = roof->Distance;
  const Shape column = Shape::Box(floor + kUp * (room / 2), {0.02f, room}, 0);
  for (const Collider* pit : Physics::Get().OverlapAll(column, LayerMask(LayerId("Chasm")))) return pit->Bounds();
  return std::nullopt;
}

// Whether the floor lies under water, where only a dive reaches it.
bool IsUnderWater(Vec2 floor) {
  return Physics::Get().Overlaps(Shape::Point(floor + kUp * 0.3f), LayerMask(LayerId("Water")));
}

bool BodyFits(Vec2 floor) {
  return !Physics::Get().Overlaps(Shape::Box(floor + kUp * (kBody.y / 2 + 0.1f), kBody, 0), Stops());
}

// Whether the hero stands on the floor with the block within a pickup's reach of his middle.
bool IsWithinReach(Vec2 floor) {
  return std::ranges::any_of(std::array{0.f, -0.3f, 0.3f, -0.55f, 0.55f},
                             [&](float aside) { return BodyFits(floor + Vec2(aside, 0)); });
}

// The floor under a point, within the depth, that is no chasm's.
std::optional<Vec2> GroundUnder(Vec2 point, float depth) {
  const auto hit = Physics::Get().Raycast(point, -kUp, depth, Floors());
  if (!hit || hit->Distance <= 0 || ChasmOver(hit->Point)) return std::nullopt;
  return hit->Point;
}

// Every floor of the scene every half unit, where the hero stands, in no chasm.
std::vector<Vec2> FloorsOf(const Rect& area) {
  std::vector<Vec2> floors;
  CastHitList hits;
  for (float x = std::ceil(area.Min.x) + 0.25f; x < area.Max.x; x += kHalfUnit) {
    hits.clear();
    Physics::Get().RaycastAll({x, area.Max.y + 1}, -kUp, area.Size().y + 2, Floors(), hits);
    for (const CastHit& hit : hits) {
      if (hit.Normal.y < 0.5f || !BodyFits(hit.Point) || ChasmOver(hit.Point)) continue;
      floors.push_back(hit.Point);
    }
  }
  return floors;
}

// The leaves of the doors of the scene: what stops a body without being ground, standing on a floor, no taller than a
// passage.
std::vector<Rect> Doors() {
  std::vector<Rect> doors;
  for (const Collider* collider : World::Get().Root().FindAllInChildren<Collider>()) {
    const Rect box = collider->Bounds();
    if (collider->Layer() != LayerId("Default") || collider->IsTrigger() || !collider->IsEnabled() ||
        !collider->Object().IsActiveInHierarchy() || box.Size().x > 1 || box.Size().y < 2 || box.Size().y > 4)
      continue;
    const auto floor = Physics::Get().Raycast({box.Center().x, box.Min.y + 0.1f}, -kUp, 0.3f, Floors());
    if (floor) doors.push_back(box);
  }
  return doors;
}

// The chasms of the scene: their harmful bands, one each.
std::vector<Rect> Chasms() {
  std::vector<Rect> chasms;
  for (const Collider* collider : World::Get().Root().FindAllInChildren<Collider>()) {
    if (collider->Layer() == LayerId("Chasm") && collider->IsTrigger() && collider->Object().IsActiveInHierarchy())
      chasms.push_back(collider->Bounds());
  }
  return chasms;
}

class DropsEverywhere : public GameTest, public testing::WithParamInterface<Shard> {
 protected:
  void SetUp() override {
    Game().ReachMenu();
    m_scenes = PlayableSceneIds();
  }

  // The pool's blocks, once it holds as many as one drop makes; a new scene has a new pool.
  void FillPool(Vec2 at) {
    BattleComponent::DropGoldBlock(40 * kBlockValue, at);
    m_pool = World::Get().Root().FindAllInChildren<CurrencyBlockItem>();
    ClearDrops();
  }
  void ClearDrops() {
    for (CurrencyBlockItem* block : m_pool) {
      if (block->IsSpawned()) block->Unspawn();
    }
  }
  std::vector<const CurrencyBlockItem*> BlocksOut() const {
    std::vector<const CurrencyBlockItem*> out;
    for (const CurrencyBlockItem* block : m_pool) {
      if (block->IsSpawned()) out.push_back(block);
    }
    return out;
  }

  // What is wrong with where each block lies, dropped from `fellAt` by an owner whose ground is `start`; the floors
  // that the blocks lie on.
  std::vector<Vec2> Check(std::string_view where, Vec2 fellAt, Vec2 start, int count) {
    const std::vector<const CurrencyBlockItem*> blocks = BlocksOut();
    std::vector<Vec2> floors;
    const auto fault = [&](std::string_view what, Vec2 at) { Fault(where, fellAt, count, what, at); };
    if (std::ssize(blocks) != count) fault(fmt::format("came out as {}", blocks.size()), fellAt);
    const bool isReached = m_reached->Contains(m_area->CellAt(start + kUp * 0.5f));
    for (const CurrencyBlockItem* block : blocks) {
      const Vec2 at = block->Position();
      // A block at a lip stands on it with a part of its width: on the highest floor under it.
      std::optional<Vec2> floor;
      for (const float aside : {0.f, -0.29f, 0.29f}) {
        const std::optional<Vec2> under = GroundUnder(at + Vec2(aside, 0), 6);
        if (under && (!floor || under->y > floor->y)) floor = under;
      }
      if (!floor || !IsWithinReach(*floor)) {
        fault("lies over no floor where he stands", at);
        continue;
      }
      if (IsUnderWater(*floor)) fault("lies under water", *floor);
      if (Distance(*floor, start) > kNear + kSlot * static_cast<float>(count)) fault("lies far away", *floor);
      if (isReached && !m_reached->Contains(m_area->CellAt(*floor + kUp * 0.5f))) fault("is out of reach", *floor);
      const Vec2 knee = start + kUp * 0.5f;
      if (Physics::Get().Raycast(knee, *floor + kUp * 0.5f - knee, Distance(*floor, start), Leaves()))
        fault("lies past a door", *floor);
      floors.push_back(*floor);
    }
    CheckCounts(where, fellAt, count);
    return floors;
  }

  // The counts shown, where they stand once their blocks have fallen onto the floor, meet none of the others and add up
  // to the blocks' value.
  void CheckCounts(std::string_view where, Vec2 fellAt, int count) {
    std::vector<Rect> counts;
    std::vector<float> heights;
    int shown = 0, lying = 0;
    for (const CurrencyBlockItem* block : BlocksOut()) {
      lying += block->Count();
      TextMesh& text = block->Object().At("Text").Get<TextMesh>();
      if (!text.Object().IsActiveInHierarchy()) continue;
      shown += ValueOf(text);
      const Rect body = block->Object().Get<BoxCollider>().Bounds();
      const auto fall = Physics::Get().Cast(Shape::Box(body.Center(), body.Size(), 0), -kUp, 10, Floors());
      counts.push_back(text.WorldBounds().Shifted(-kUp * (fall ? fall->Distance : 0)));
      heights.push_back(text.WorldBounds().Min.y - body.Min.y);
    }
    // However many lie there, their counts stand in two rows at most, well below the view's top and the HUD there.
    if (!heights.empty()) {
      const float row = counts.front().Size().y;
      const float low = std::ranges::min(heights);
      for (size_t i = 0; i < counts.size(); ++i) {
        if (heights[i] - low > 1.5f * row)
          Fault(where, fellAt, count, "has its count high over the others", counts[i].Center());
      }
    }
    for (size_t i = 0; i < counts.size(); ++i) {
      for (size_t j = i + 1; j < counts.size(); ++j) {
        if (counts[i].Overlaps(counts[j]))
          Fault(where, fellAt, count, "has its count on another's", counts[i].Center());
      }
    }
    if (shown != lying) Fault(where, fellAt, count, fmt::format("shows {} of {}", shown, lying), fellAt);
  }

  void Fault(std::string_view where, Vec2 fellAt, int count, std::string_view what, Vec2 at) {
    auto& [number, first] = m_faults[fmt::format("{}: {}", where, what.starts_with("shows") ? "shows" : what)];
    if (number++ == 0) {
      first = fmt::format("{}: a block of {} from ({:.2f}, {:.2f}) {} at ({:.2f}, {:.2f})", where, count, fellAt.x,
                          fellAt.y, what, at.x, at.y);
    }
  }

  void DropFrom(std::string_view where, Vec2 fellAt, Vec2 start, int count) {
    BattleComponent::DropGoldBlock(count * kBlockValue, fellAt);
    Check(where, fellAt, start, count);
    ClearDrops();
  }

  // Thirty dropped on a floor, and the hero walks into the first few of them: what is left still shows what it holds.
  void DropAndTakeFrom(std::string_view where, Vec2 fellAt, Vec2 start) {
    constexpr int kThirty = 30;
    BattleComponent::DropGoldBlock(kThirty * kBlockValue, fellAt);
    std::vector<Vec2> floors = Check(where, fellAt, start, kThirty);
    std::ranges::sort(floors, {}, &Vec2::x);
    const Vec2 stood = ShownHero().Position();
    for (const Vec2& floor : floors | std::views::take(3)) {
      PlaceHero(floor + kUp);
      Step(2);
    }
    PlaceHero(stood);
    // The world may have grown around the hero, and pools been trimmed, meanwhile.
    m_pool = World::Get().Root().FindAllInChildren<CurrencyBlockItem>();
    if (std::ssize(BlocksOut()) == kThirty) Fault(where, fellAt, kThirty, "is not taken", floors.front());
    CheckCounts(where, fellAt, kThirty);
    ClearDrops();
  }

  void WalkScene(std::string_view where) {
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      enemy->Object().SetActive(false);
    }
    const Rect ground = GroundArea();
    LayReach(ground);
    const std::vector<Vec2> floors = FloorsOf(ground);
    if (floors.empty()) return;
    FillPool(floors.front() + kUp);
    float nextFive = -1e9f, nextThirty = -1e9f;
    for (const Vec2& floor : floors) {
      const Vec2 fellAt = floor + kUp;
      DropFrom(where, fellAt, floor, 1);
      // From inside the rock below it, as a body knocked into it.
      const Vec2 inRock = floor - kUp * 1.5f;
      if (Physics::Get().Overlaps(Shape::Point(inRock), Stops())) DropFrom(where, inRock, floor, 1);
      if (floor.x >= nextFive) {
        DropFrom(where, fellAt, floor, 5);
        nextFive = floor.x + kFiveEvery;
      }
      if (floor.x >= nextThirty) {
        DropAndTakeFrom(where, fellAt, floor);
        nextThirty = floor.x + kThirtyEvery;
      }
    }
    // Close beside each door, on either side, a crowd that fills the floor up to it.
    for (const Rect& leaf : Doors()) {
      for (const float aside : {-1.2f, -0.6f, 0.6f, 1.2f}) {
        const float x = aside < 0 ? leaf.Min.x + aside : leaf.Max.x + aside;
        const std::optional<Vec2> floor = GroundUnder({x, leaf.Min.y + 1}, 2);
        if (!floor) continue;
        for (const int count : {1, 5, 30}) DropFrom(where, *floor + kUp, *floor, count);
      }
    }
    for (const Rect& band : Chasms()) {
      const float rim = band.Center().y + 6;
      const float middle = band.Center().x;
      for (const float x : {band.Min.x + 0.3f, middle - 0.1f, middle + 0.1f, band.Max.x - 0.3f}) {
        // The nearer bank's lip.
        const float lip = x < middle ? band.Min.x - 0.3f : band.Max.x + 0.3f;
        const std::optional<Vec2> bank = GroundUnder({lip, rim + 2}, 4);
        if (!bank) continue;
        for (const float height : {-9.f, -4.f, 1.f, 8.f}) {
          // Over a deck that spans the chasm, the deck is the floor below.
          const Vec2 fellAt{x, rim + height};
          if (height > 0 && Physics::Get().Raycast(fellAt, -kUp, height + 0.5f, Floors())) continue;
          for (const int count : {1, 5, 30}) DropFrom(where, fellAt, *bank, count);
        }
      }
    }
  }

  // The cells of the scene and those that the hero reaches from where he arrived, through doors but into no chasm.
  void LayReach(const Rect& ground) {
    Rect room = ground;
    room.Min = Vec2(std::floor(room.Min.x), std::floor(room.Min.y));
    room.Max = Vec2(std::ceil(room.Max.x), std::ceil(room.Max.y) + 8);
    m_reached.reset();
    m_area.emplace(room);
    m_area->Lay(World::Get().Root().FindAllInChildren<Collider>());
    for (const Rect& band : Chasms()) {
      const Cell low = m_area->CellAt(band.Min + Vec2(0.05f, -6)), high = m_area->CellAt(band.Max + Vec2(-0.05f, 5));
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) m_area->Footings().Set({x, y}, Footing::Outside);
      }
    }
    m_reached.emplace(m_area->Footings().Reach({m_area->CellAt(ShownHero().Position() - kUp * 0.5f)}));
  }

  std::vector<int> m_scenes;
  std::optional<Area> m_area;
  std::optional<FootingGrid::Reached> m_reached;
  std::vector<CurrencyBlockItem*> m_pool;
  std::map<std::string, std::pair<int, std::string>> m_faults;
};

TEST_P(DropsEverywhere, EveryDropFromEveryFloorAndChasmLiesWhereTheHeroWalksToWithEveryCountApart) {
  const Shard shard = GetParam();
  DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  const auto walk = [&](int scene, int seed) {
    Random::Seed(seed);
    Game().ChangeScene(scene);
    const std::string name = tables.GetScene(scene)->AssetName;
    EXPECT_EQ(World::Get().Root().FindInChildren<RandomMapPieceController>() != nullptr, shard.Theme != 0)
        << name << (shard.Theme ? " grows no maps" : " grows maps: it is a theme");
    tables.Editable(tables.GameConfig).OneGoldBlockMaxValue = kBlockValue;
    WalkScene(fmt::format("{} seed {}", name, seed));
  };
  if (shard.Theme) {
    EXPECT_NE(std::ranges::find(m_scenes, shard.Theme), m_scenes.end());
    for (int seed = 1 + shard.Part; seed <= kMapsOfEachTheme; seed += kThemeParts) walk(shard.Theme, seed);
  } else {
    int fixed = 0;
    for (const int scene : m_scenes) {
      if (std::ranges::find(kThemes, scene) == kThemes.end() && fixed++ % kFixedParts == shard.Part) walk(scene, 1);
    }
  }
  // The first of each kind of fault in each scene, and how many there were.
  std::string shown;
  for (const auto& [kind, found] : m_faults)
    shown += fmt::format("{} times, the first: {}\n", found.first, found.second);
  EXPECT_TRUE(m_faults.empty()) << shown;
}

INSTANTIATE_TEST_SUITE_P(, DropsEverywhere, testing::ValuesIn(Shards()), ShardName);

}  // namespace
}  // namespace qv
