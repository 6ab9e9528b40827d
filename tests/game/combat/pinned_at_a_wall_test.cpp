// No crowd pins the hero at a wall or under a low roof until he dies. Every pack that a level's pieces place, and three
// of every kind, close on him at the foot of the walls of every room where he fights, on either side of him, in pits
// and at the world's end too, and under every roof too low to jump over them, with foes on both sides of him there.
// Standing until the first blow, he then makes for the open the way that a player would: holding the run key away
// alone, or jumping or rolling every 0.3 s as he goes, or kicking or guarding for a second before he runs. Whatever
// he presses he gets clear with more than half the hit points that he had.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "drive/character_control.h"
#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/hero_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/items/item_base.h"
#include "game/world/map_area.h"
#include "game/world/spawning/spawn_points.h"

namespace qv {
namespace {

// The random levels, each of its own theme, with their packs.
constexpr std::array kThemes{3, 4, 5, 6};
constexpr int kPressSteps = 15;  // 0.3 s
constexpr int kFirstSecond = 50;
constexpr int kFirstBlowSteps = 300;
constexpr int kMostSteps = 600;  // 12 s of making for the open
// He is clear of the place this far from it.
constexpr float kClear = 3;
// A wall is at least this high over the floor at its foot, and he stands within this of its face.
constexpr float kWallHeight = 2.5f;
constexpr float kAtTheFace = 0.6f;
// A roof this low over the floor stops a jump over a foe, and leaves him room to stand.
constexpr float kLowRoof = 3.4f;
constexpr float kStandingRoom = 2.2f;
// A crowd's members, from the hero towards the open floor, as the levels' packs stand when they follow him.
constexpr std::array kCrowd{1.5f, 2.7f, 3.9f};
constexpr Vec2 kUp{0, 1};
// Each escape starts the kinds this far apart from the others, so that one place meets five kinds.
constexpr size_t kKindStride = 7;

ContactFilter Stops() { return ContactFilter::SolidOnly(LayerMask{"Ground", "Default"}); }

// What he presses, besides the run key held towards the open: the key and the steps on which it is down.
struct Escape {
  std::string_view Name;
  std::optional<Key> Presses;
  bool (*IsDown)(int step);
};

const std::array kEscapes{
    Escape{"holds away", std::nullopt, [](int) { return false; }},
    Escape{"jumps", Key::Space, [](int step) { return step % kPressSteps == 0; }},
    Escape{"rolls", Key::I, [](int step) { return step % kPressSteps == 0; }},
    Escape{"kicks", Key::K, [](int step) { return step < kFirstSecond && step % kPressSteps == 0; }},
    Escape{"guards", Key::L, [](int step) { return step < kFirstSecond; }},
};

struct Corner {
  Vec2 Floor;                  // under the hero
  float Away;                  // his way out: +1 east, -1 west
  std::array<float, 3> Crowd;  // where the members stand, along the floor from him
  std::string_view Kind;
};

bool FloorAt(Vec2 point) {
  const auto floor = Physics::Get().Raycast(point + kUp * 0.5f, -kUp, 1, Stops());
  return floor && floor->Distance > 0;
}

// The floors of the map, half a unit apart and every one of each column under its roof, that either rise to a wall on
// one side clear over the hero's head (the feet of the map's walls, pits and the world's ends among them), or lie under
// a roof too low to jump over a foe, with floor and room for a crowd on both sides. Those of one kind and side are at
// least a few units apart.
std::vector<Corner> Corners() {
  const Rect ground = GroundArea();
  std::map<std::pair<std::string_view, float>, std::vector<Corner>> known;
  const auto add = [&](const Corner& corner) {
    std::vector<Corner>& like = known[{corner.Kind, corner.Away}];
    const bool near =
        std::ranges::any_of(like, [&](const Corner& other) { return Length(other.Floor - corner.Floor) < kClear; });
    if (!near) like.push_back(corner);
  };
  for (float x = ground.Min.x + 1; x < ground.Max.x - 1; x += 0.5f) {
    for (float y = ground.Max.y - 1; y > ground.Min.y;) {
      const Vec2 from{x, y};
      if (Physics::Get().Overlaps(Shape::Point(from), Stops())) {
        y -= 1;
        continue;
      }
      const auto floor = Physics::Get().Raycast(from, -kUp, y - ground.Min.y, Stops());
      if (!floor) break;
      const Vec2 feet = floor->Point;
      y = feet.y - 1;
      const bool dry = !Physics::Get().Overlaps(Shape::Point(feet + kUp * 0.3f), LayerMask(LayerId("Water")));
      const bool fits = !Physics::Get().Overlaps(Shape::Box(feet + kUp * 1.1f, {0.8f, 1.8f}, 0), Stops());
      if (!dry || !fits) continue;
      for (const float side : {-1.f, 1.f}) {
        const Vec2 way{side, 0};
        const auto low = Physics::Get().Raycast(feet + kUp * 0.5f, way, kAtTheFace, Stops());
        const auto high = Physics::Get().Raycast(feet + kUp * kWallHeight, way, kAtTheFace + 0.2f, Stops());
        if (!low || !high || low->Distance < 0.45f) continue;
        add({{low->Point.x - side * 0.45f, feet.y},
             -side,
             {-side * kCrowd[0], -side * kCrowd[1], -side * kCrowd[2]},
             "wall"});
      }
      const auto roof = Physics::Get().Raycast(feet + kUp * 0.1f, kUp, kLowRoof, Stops());
      if (!roof || roof->Distance < kStandingRoom) continue;
      const bool roomy = std::ranges::all_of(std::array{-1.f, 1.f}, [&](float side) {
        const Vec2 way{side, 0};
        const float reach = kCrowd.back() + 0.5f;
        return !Physics::Get().Raycast(feet + kUp * 0.5f, way, reach, Stops()) &&
               !Physics::Get().Raycast(feet + kUp * 1.5f, way, reach, Stops()) &&
               std::ranges::all_of(kCrowd, [&](float out) { return FloorAt(feet + way * out); });
      });
      // Boxed in: one foe on his way out, two behind him.
      if (roomy) add({feet, -1, {kCrowd[0], -kCrowd[1], kCrowd[2]}, "low roof"});
    }
  }
  std::vector<Corner> all;
  for (auto& [kind, corners] : known) all.insert(all.end(), corners.begin(), corners.end());
  return all;
}

// The packs that the pieces of the grown map place, each whole as a piece with a place for every member has it.
std::vector<std::vector<int>> LevelPacks() {
  std::map<std::string, std::vector<int>> packs;
  for (const auto* set : World::Get().Root().FindAllInChildren<SceneObjectEntityLabelDataSet>()) {
    std::vector<int> kinds;
    // Read whether or not the map has used the point yet.
    for (const SceneObjectEntityID* marker : set->Object().FindAllInChildren<SceneObjectEntityID>()) {
      if (marker->SceneEntityID > 0) kinds.push_back(marker->SceneEntityID);
    }
    std::vector<int>& known = packs[set->Object().Name];
    if (kinds.size() > known.size()) known = kinds;
  }
  std::vector<std::vector<int>> whole;
  for (auto& [name, kinds] : packs) {
    if (!kinds.empty()) whole.push_back(kinds);
  }
  return whole;
}

class PinnedAtAWall : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static void ClearField() {
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      if (enemy->IsActive()) enemy->HideSelf();
    }
    for (ItemBase* item : World::Get().Root().FindAllInChildren<ItemBase>()) {
      if (item->IsSpawned()) item->Unspawn();
    }
  }

  // Empty when he got clear with more than half his hit points; else what befell him.
  std::string TryOut(const Corner& corner, const std::vector<int>& crowd, const Escape& escape) {
    ClearField();
    if (ShownHero().IsDeath()) {
      Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1});
      StepUntil([] { return !ShownHero().IsDeath() && ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; },
                600);
    }
    ArdunEntity& hero = ShownHero();
    PlaceHero(corner.Floor + kUp * 1.01f);
    hero.SetHpOffset(hero.HpValue());
    hero.RemoveAllDamageBuff();
    Step(10);
    for (size_t i = 0; i < crowd.size(); ++i) {
      SpawnBesideHero(Game(), crowd[i], {corner.Crowd[i % corner.Crowd.size()], 0.5f});
    }
    const int fullHp = hero.CurrentHp();
    const float start = hero.Position().x;
    // From under a roof either way is out.
    const auto outBy = [&] {
      const float way = (hero.Position().x - start) * corner.Away;
      return corner.Kind == "wall" ? way : std::abs(way);
    };
    if (!StepUntil([&] { return hero.CurrentHp() < fullHp || hero.IsDeath(); }, kFirstBlowSteps)) return "";
    const Key away = corner.Away > 0 ? Key::D : Key::A;
    std::string fate;
    std::vector<std::string> blows;  // after the first: when, how hard, and what he was doing
    for (int step = 0; step < kMostSteps; ++step) {
      Game().SetKey(away, true);
      if (escape.Presses) Game().SetKey(*escape.Presses, escape.IsDown(step));
      const int hp = hero.CurrentHp();
      Step();
      if (hero.CurrentHp() < hp) {
        blows.push_back(fmt::format("{}:{} {} at {:.1f}", step, hp - hero.CurrentHp(), hero.CurrentStatus, outBy()));
      }
      if (hero.IsDeath()) {
        fate = fmt::format("dead after {} steps", step);
        break;
      }
      if (outBy() > kClear) break;
    }
    if (fate.empty() && outBy() <= kClear) fate = fmt::format("still there with {} of {}", hero.CurrentHp(), fullHp);
    if (fate.empty() && hero.CurrentHp() * 2 <= fullHp)
      fate = fmt::format("out with {} of {}", hero.CurrentHp(), fullHp);
    Game().SetKey(away, false);
    if (escape.Presses) Game().SetKey(*escape.Presses, false);
    return fate.empty() ? fate : fmt::format("{} (blows {})", fate, fmt::join(blows, ", "));
  }
};

TEST_P(PinnedAtAWall, WhateverHePressesEveryCrowdLetsHimOutWithMoreThanHalf) {
  const int scene = GetParam();
  Game().ReachMenu();
  Random::Seed(scene);
  Game().ChangeScene(scene);
  std::vector<int> kinds;
  for (const std::string& kind : KindsWithTemplates(/*withBosses=*/false)) kinds.push_back(CharacterTypeId(kind));
  ASSERT_GT(kinds.size(), 20);
  const std::vector<std::vector<int>> packs = LevelPacks();
  if (std::ranges::count(kThemes, scene) > 0) {
    ASSERT_FALSE(packs.empty());
  }

  const std::vector<Corner> corners = Corners();
  EXPECT_GE(std::ranges::count(corners, "wall", &Corner::Kind), 2) << corners.size() << " places";
  std::vector<std::string> pinned;
  std::set<std::pair<int, size_t>> met;  // every kind with every escape
  const auto tryOut = [&](const Corner& corner, const std::vector<int>& crowd, size_t escape) {
    const std::string fate = TryOut(corner, crowd, kEscapes[escape]);
    if (fate.empty()) return;
    pinned.push_back(fmt::format("{} at the {} at ({:.2f}, {:.2f}), out to the {}, {}: {}", fmt::join(crowd, "+"),
                                 corner.Kind, corner.Floor.x, corner.Floor.y, corner.Away > 0 ? "east" : "west",
                                 kEscapes[escape].Name, fate));
  };
  // Every place with each escape, the kinds taken in turn, three at a time; the packs with the escapes in turn.
  for (size_t place = 0; place < corners.size(); ++place) {
    for (size_t escape = 0; escape < kEscapes.size(); ++escape) {
      const int kind = kinds[(place + escape * kKindStride + static_cast<size_t>(scene) * kKindStride) % kinds.size()];
      met.insert({kind, escape});
      tryOut(corners[place], {kind, kind, kind}, escape);
    }
    for (size_t pack = 0; pack < packs.size(); ++pack)
      tryOut(corners[place], packs[pack], (pack + place) % kEscapes.size());
  }
  ClearField();
  EXPECT_GE(met.size(), std::min(kinds.size() * kEscapes.size(), corners.size() * kEscapes.size()));
  EXPECT_THAT(pinned, testing::IsEmpty());
}

// The random levels and the fixed rooms with a fight on open floors: the foundry, the training room and the mine.
INSTANTIATE_TEST_SUITE_P(Rooms, PinnedAtAWall, testing::Values(3, 4, 5, 6, 7, 11, 12));

}  // namespace
}  // namespace qv
