// No crowd pins the hero at a wall or under a low roof until he dies. Every pack that a level's pieces place, and three
// of every kind, close on him at the foot of the walls of every room where he fights, with the walls that shut its
// fight in raised, on rock or on a platform, on either side of him, in pits and at the world's end too, and under every
// roof too low to jump over them, with foes on both sides of him there.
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
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/spawning/spawn_points.h"

namespace qv {
namespace {

// The random levels, each of its own theme, with their packs.
constexpr std::array kThemes{3, 4, 5, 6};
constexpr int kPressSteps = 15;  // 0.3 s
constexpr int kFirstSecond = 50;
constexpr int kFirstBlowSteps = 300;
constexpr int kMostSteps = 600;  // 12 s of making for the open
// He is clear of a place this far from it, and places of one kind and side lie as far apart.
constexpr float kClear = 3;
// The columns of floor looked at lie this far apart. A wall is at least this high over the floor at its foot, and he
// stands this far from its face.
constexpr float kColumnGap = 0.25f;
constexpr float kWallHeight = 2.5f;
constexpr float kAtTheFace = 0.45f;
// Under a roof he has room to stand.
constexpr float kStandingRoom = 2.2f;
// A crowd's members, from the hero towards the open floor, as the levels' packs stand when they follow him.
constexpr std::array kCrowd{1.5f, 2.7f, 3.9f};
constexpr Vec2 kUp{0, 1};
// Each escape starts the kinds this far apart from the others, so that one place meets five kinds.
constexpr size_t kKindStride = 7;

// What stops a body, and what holds one up: the rock and the bounds, and the platforms too.
ContactFilter Stops() { return ContactFilter::SolidOnly(LayerMask{"Ground", "Default"}); }
ContactFilter Floors() { return ContactFilter::SolidOnly(LayerMask{"Ground", "Default", "Platform"}); }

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

// A floor of rock or a platform within a short step of the point's height.
bool FloorAt(Vec2 point) {
  const auto floor = Physics::Get().Raycast(point + kUp * 0.5f, -kUp, 1, Floors());
  return floor && floor->Distance > 0;
}

// The floors of the map that the hero can stand on, rock and platforms, every one of each column a quarter of a unit
// apart under its roof, that either rise to a wall on one side clear over the hero's head (the feet of the map's
// walls, pits and the world's ends among them), or lie under a roof that he takes for too low to jump over a foe,
// with floor and room for a crowd on both sides. Those of one kind and side are at least a few units apart. The
// hero must take each wall foot for a wall near him as well; `unseen` lists those that he does not.
std::vector<Corner> Corners(const ArdunEntity& hero, std::vector<std::string>& unseen) {
  const Rect ground = GroundArea();
  std::map<std::pair<std::string_view, float>, std::vector<Corner>> known;
  const auto add = [&](const Corner& corner) {
    std::vector<Corner>& like = known[{corner.Kind, corner.Away}];
    const bool near =
        std::ranges::any_of(like, [&](const Corner& other) { return Length(other.Floor - corner.Floor) < kClear; });
    if (!near) like.push_back(corner);
  };
  const auto fits = [](Vec2 feet) {
    const bool dry = !Physics::Get().Overlaps(Shape::Point(feet + kUp * 0.3f), LayerMask(LayerId("Water")));
    return dry && !Physics::Get().Overlaps(Shape::Box(feet + kUp * 1.1f, {0.8f, 1.8f}, 0), Stops());
  };
  // Room for the crowd that way, and a way out past it.
  const auto openTo = [](Vec2 feet, float side) {
    const Vec2 way{side, 0};
    const float reach = kCrowd.back() + 0.5f;
    return !Physics::Get().Raycast(feet + kUp * 0.5f, way, reach, Stops()) &&
           !Physics::Get().Raycast(feet + kUp * 1.5f, way, reach, Stops());
  };
  for (float x = ground.Min.x + kColumnGap / 2; x < ground.Max.x; x += kColumnGap) {
    for (float y = ground.Max.y - 0.5f; y > ground.Min.y;) {
      const Vec2 from{x, y};
      if (Physics::Get().Overlaps(Shape::Point(from), Floors())) {
        y -= 0.5f;
        continue;
      }
      const auto floor = Physics::Get().Raycast(from, -kUp, y - ground.Min.y, Floors());
      if (!floor) break;
      const Vec2 feet = floor->Point;
      y = feet.y - 0.5f;
      if (!fits(feet)) continue;
      // The face of a wall as near as the next column, which he stands against on this floor.
      for (const float side : {-1.f, 1.f}) {
        const Vec2 way{side, 0};
        const auto low = Physics::Get().Raycast(feet + kUp * 0.5f, way, kColumnGap + kAtTheFace, Stops());
        if (!low) continue;
        const auto high = Physics::Get().Raycast(feet + kUp * kWallHeight, way, low->Distance + 0.2f, Stops());
        const Vec2 foot{low->Point.x - side * kAtTheFace, feet.y};
        if (!high || low->Distance <= 0 || !FloorAt(foot) || !fits(foot) || !openTo(foot, -side)) continue;
        if (!hero.HasWallNear(foot)) unseen.push_back(fmt::format("({:.2f}, {:.2f})", foot.x, foot.y));
        add({foot, -side, {-side * kCrowd[0], -side * kCrowd[1], -side * kCrowd[2]}, "wall"});
      }
      const auto roof = Physics::Get().Raycast(feet + kUp * 0.1f, kUp, kWallHeight + 1, Stops());
      if (!roof || roof->Distance < kStandingRoom || !hero.IsUnderALowRoof(feet)) continue;
      const bool roomy = std::ranges::all_of(std::array{-1.f, 1.f}, [&](float side) {
        return openTo(feet, side) &&
               std::ranges::all_of(kCrowd, [&](float out) { return FloorAt(feet + Vec2(side, 0) * out); });
      });
      // Boxed in: one foe on his way out, two behind him.
      if (roomy) add({feet, -1, {kCrowd[0], -kCrowd[1], kCrowd[2]}, "low roof"});
    }
  }
  std::vector<Corner> all;
  for (auto& [kind, corners] : known) all.insert(all.end(), corners.begin(), corners.end());
  return all;
}

// The walls that shut a crowd's fight in, down until it begins: the mine's grates, an altar's barriers around its
// court and the doors of the foundry's rooms. Their feet are corners while the fight is on. (A boss's hall shuts in no
// crowd, and the tower's holes are shut from the start.)
constexpr std::array<std::string_view, 4> kFightWalls{"UpperGrates", "LowerGrates", "Altar/Wall", "Out/Door/Block"};

void RaiseTheWallsOfEveryFight() {
  for (const Collider* collider : World::Get().Root().FindAllInChildren<Collider>()) {
    if (collider->IsTrigger() || collider->Layer() != LayerId("Ground") || IsOn(collider->Object())) continue;
    // Up to the wall, which lies in the map; not the pieces that a random level is made from.
    std::vector<SceneObject*> chain;
    for (SceneObject* off = &collider->Object(); off && !IsOn(*off); off = off->Parent()) {
      chain.push_back(off);
      const std::string path = off->Path();
      if (std::ranges::none_of(kFightWalls, [&](std::string_view wall) { return path.ends_with(wall); })) continue;
      if (off->Parent() && IsOn(*off->Parent())) {
        for (SceneObject* part : chain) part->SetActive(true);
      }
      break;
    }
  }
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

// A scene, and the seed that its map is grown from.
struct Room {
  int Scene;
  int Seed;
};

// The random levels, each on as many maps as hold every piece of it between them (the courts among them), and the
// fixed scenes with a fight: the foundry, the dead tower, the training room and the mine.
constexpr std::array kRooms{Room{3, 3}, Room{3, 1},  Room{3, 4},   Room{4, 4},  Room{4, 1},  Room{4, 3},
                            Room{5, 5}, Room{5, 13}, Room{5, 15},  Room{6, 6},  Room{6, 26}, Room{6, 19},
                            Room{7, 7}, Room{8, 8},  Room{11, 11}, Room{12, 12}};

class PinnedAtAWall : public GameTest, public testing::WithParamInterface<Room> {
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
    // He is out once he no longer takes himself for cornered, which is what spares him, or once he is clear of the
    // place (in a narrow room the far wall is near too). From under a roof either way is out.
    const auto from = [&] {
      const float way = (hero.Position().x - corner.Floor.x) * corner.Away;
      return corner.Kind == "wall" ? way : std::abs(way);
    };
    const auto isOut = [&] { return from() > kClear || (!hero.HasWallNear() && !hero.IsUnderALowRoof()); };
    if (!StepUntil([&] { return hero.CurrentHp() < fullHp || hero.IsDeath(); }, kFirstBlowSteps)) return "";
    const Key away = corner.Away > 0 ? Key::D : Key::A;
    std::string fate;
    std::vector<std::string> blows;  // after the first: when, how hard, what he was doing and how far out
    for (int step = 0; step < kMostSteps && !isOut(); ++step) {
      Game().SetKey(away, true);
      if (escape.Presses) Game().SetKey(*escape.Presses, escape.IsDown(step));
      const int hp = hero.CurrentHp();
      Step();
      if (hero.CurrentHp() < hp) {
        blows.push_back(fmt::format("{}:{} {} at {:.1f}", step, hp - hero.CurrentHp(), hero.CurrentStatus, from()));
      }
      if (hero.IsDeath()) {
        fate = fmt::format("dead after {} steps", step);
        break;
      }
    }
    if (fate.empty() && !isOut()) fate = fmt::format("still there with {} of {}", hero.CurrentHp(), fullHp);
    if (fate.empty() && hero.CurrentHp() * 2 <= fullHp)
      fate = fmt::format("out with {} of {}", hero.CurrentHp(), fullHp);
    Game().SetKey(away, false);
    if (escape.Presses) Game().SetKey(*escape.Presses, false);
    return fate.empty() ? fate : fmt::format("{} (blows {})", fate, fmt::join(blows, ", "));
  }
};

TEST_P(PinnedAtAWall, WhateverHePressesEveryCrowdLetsHimOutWithMoreThanHalf) {
  const auto [scene, seed] = GetParam();
  Game().ReachMenu();
  Random::Seed(seed);
  Game().ChangeScene(scene);
  std::vector<int> kinds;
  for (const std::string& kind : KindsWithTemplates(/*withBosses=*/false)) kinds.push_back(CharacterTypeId(kind));
  ASSERT_GT(kinds.size(), 20);
  const std::vector<std::vector<int>> packs = LevelPacks();
  if (std::ranges::count(kThemes, scene) > 0) {
    ASSERT_FALSE(packs.empty());
  }

  RaiseTheWallsOfEveryFight();
  Step();
  std::vector<std::string> unseen;
  const std::vector<Corner> corners = Corners(ShownHero(), unseen);
  EXPECT_THAT(unseen, testing::IsEmpty()) << "wall feet that he does not take for a wall near him";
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
  // Every kind and every place with each escape, taken in turn, three of a kind at a time; the packs with the
  // escapes in turn.
  const size_t rounds = std::max(kinds.size(), corners.size());
  for (size_t escape = 0; escape < kEscapes.size() && !corners.empty(); ++escape) {
    for (size_t round = 0; round < rounds; ++round) {
      const int kind = kinds[(round + (escape + static_cast<size_t>(seed)) * kKindStride) % kinds.size()];
      met.insert({kind, escape});
      tryOut(corners[round % corners.size()], {kind, kind, kind}, escape);
    }
  }
  for (size_t place = 0; place < corners.size(); ++place) {
    for (size_t pack = 0; pack < packs.size(); ++pack)
      tryOut(corners[place], packs[pack], (pack + place) % kEscapes.size());
  }
  ClearField();
  EXPECT_EQ(met.size(), kinds.size() * kEscapes.size());
  EXPECT_THAT(pinned, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rooms, PinnedAtAWall, testing::ValuesIn(kRooms));

// The maps above hold every piece that their level is grown from.
class PinMaps : public GameTest {};

TEST_F(PinMaps, HoldEveryPieceOfTheirLevelMirroredOrNot) {
  Game().ReachMenu();
  std::map<int, std::set<std::string>> unmet;
  for (const auto [scene, seed] : kRooms) {
    if (std::ranges::count(kThemes, scene) == 0) continue;
    Random::Seed(seed);
    Game().ChangeScene(scene);
    if (!unmet.contains(scene)) {
      for (const auto& layout : World::Get().Root().At("**/Templates").Children()) unmet[scene].insert(layout->Name);
    }
    for (const auto& piece : World::Get().Root().FindInChildren<RandomMapPieceController>()->AllSpawnedMaps)
      unmet[scene].erase(piece->Object().Name);
  }
  EXPECT_EQ(unmet.size(), kThemes.size());
  for (const auto& [scene, layouts] : unmet) EXPECT_THAT(layouts, testing::IsEmpty()) << "scene " << scene;
}

}  // namespace
}  // namespace qv
