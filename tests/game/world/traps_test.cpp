// No trap holds the hero. Dropped at full health into any trap of any scene and of every piece of every random level,
// a hero who holds the run key toward its edge and presses jump every 0.3 s gets out alive, struck no more than
// once, whatever the timing of his presses. And no one is set down in a trap.
#include <map>
#include <set>
#include <span>

#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/enemies/roster1/feng_huang_spawner.h"
#include "game/events/combat_events.h"
#include "game/events/ui_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/services/input/input_controller_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/magic_square/magic_square_map_item.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/spawning/spawn_points.h"
#include "game/world/trap_list.h"

namespace qv {
namespace {

constexpr int kPressSteps = 15;  // 0.3 s
// When the first press comes, in steps after the drop: a spread over the time between two presses.
constexpr int kPhases[] = {0, 3, 6, 9, 12};
constexpr int kMostSteps = 250;  // 5 s
// A boss greets the hero who comes into his room.
constexpr int kMostHoldSteps = 1000;
// Enough for every piece of a level to turn up in some map.
constexpr int kMostSeeds = 60;

RandomMapPieceController* Level() { return World::Get().Root().FindInChildren<RandomMapPieceController>(); }

std::string SceneName(int scene) { return MyGameEntry::MyDataTable->GetScene(scene)->AssetName; }

// The blows of traps that land, and the chasms' too.
struct TrapBlows : Tracked {
  TrapBlows() {
    Subscribe<AttackingObjectEventArgs>(this, [this](const AttackingObjectEventArgs& attack) {
      if (dynamic_cast<const IDamageProp*>(attack.Attacker)) ++Count;
    });
  }
  int Count = 0;
};

// A trap to try, under the name of what it is a part of: the piece for a random level, else the scene.
struct Case {
  std::string Key;
  TrapArea Trap;
};

// The traps that are out in the scene, each once by its key.
std::vector<Case> CasesOut(int scene, const std::set<std::string>& tried) {
  std::vector<Case> cases;
  const auto add = [&](const std::string& owner, const SceneObject& root) {
    int index = 0;
    for (const TrapArea& trap : TrapsBelow(root)) {
      Case one{fmt::format("{} #{} ({})", owner, index++, trap.Name), trap};
      if (!tried.contains(one.Key)) cases.push_back(std::move(one));
    }
  };
  if (const RandomMapPieceController* level = Level()) {
    for (const auto& piece : level->AllSpawnedMaps) add(piece->Object().Name, piece->Object());
  } else {
    add(SceneName(scene), World::Get().Root());
  }
  std::erase_if(cases, [](const Case& one) { return !one.Trap.IsOut; });
  return cases;
}

// The pieces of the level that have a trap, or a place where someone is set down.
std::set<std::string> PiecesWith(bool spawnPoints) {
  std::set<std::string> pieces;
  for (const SceneObject* piece : Level()->Object().At("Templates").Children()) {
    if (!TrapsBelow(*piece).empty() || (spawnPoints && piece->FindInChildren<SceneObjectEntityLabel>())) {
      pieces.insert(piece->Name);
    }
  }
  return pieces;
}

void CrossOffPieces(std::set<std::string>& pieces) {
  for (const auto& piece : Level()->AllSpawnedMaps) pieces.erase(piece->Object().Name);
}

// What is played: a random level's map, without the templates that it is grown from.
std::vector<const SceneObject*> PlayedRoots() {
  if (!Level()) return {&World::Get().Root()};
  std::vector<const SceneObject*> roots;
  for (const SceneObject* child : Level()->Object().Children()) {
    if (child->Name != "Templates") roots.push_back(child);
  }
  return roots;
}

// A turning room calls the enemies of one direction at a time, and arms only that direction's spikes.
constexpr const char* kRoomDirections[] = {"Up", "Right", "Down", "Left"};
constexpr const char* kRoomTraps[] = {"T0", "T1", "T2", "T3"};

// The number of the first of the names among the forebears of the object in its room.
std::optional<int> RoomDirection(const SceneObject& object, std::span<const char* const> names) {
  for (const SceneObject* up = &object; up && !up->Find<MagicSquareMapItem>(); up = up->Parent()) {
    const auto name = std::ranges::find(names, up->Name);
    if (name != names.end()) return static_cast<int>(name - names.begin());
  }
  return std::nullopt;
}

// Room spikes rise only with their own direction's wave, or with the way out of a boss's room while he fights.
bool AreArmedTogether(const SceneObject& point, const TrapArea& trap) {
  const auto* room = trap.Object->FindInParents<MagicSquareMapItem>();
  const std::optional<int> spikes = room ? RoomDirection(*trap.Object, kRoomTraps) : std::nullopt;
  if (!spikes) return true;
  if (point.FindInParents<MagicSquareMapItem>() == room) {
    const std::optional<int> wave = RoomDirection(point, kRoomDirections);
    return !wave || wave == spikes;
  }
  return room->MapPiece != RandomMapPieceType::End || room->OutIndex() == spikes;
}

// Where a body set down there comes to stand, a unit wide and two high; none when it falls for ever.
std::optional<Rect> Footing(Vec2 point) {
  constexpr float kHalfWidth = 0.5f, kHeight = 2, kMostFall = 40;
  for (const CastHit& hit : Physics::Get().RaycastAll(point, {0, -1}, kMostFall,
                                                      ContactFilter::SolidOnly(LayerMask{"Ground", "Platform"}))) {
    if (hit.Distance > 0 && hit.Normal.y > 0.5f) {
      return Rect{{point.x - kHalfWidth, hit.Point.y}, {point.x + kHalfWidth, hit.Point.y + kHeight}};
    }
  }
  return std::nullopt;
}

// Each fault once, with the first seed that shows it.
using Faults = std::map<std::string, int>;

void CheckSpawnPoints(const std::string& scene, int seed, Faults& faults) {
  const auto note = [&](const SceneObject& point, const std::string& what) {
    const SceneObject* piece = point.FindInParents<RandomMapPieceFsmBase>() ? &point : nullptr;
    while (piece && !piece->Find<RandomMapPieceFsmBase>()) piece = piece->Parent();
    const Vec2 at = piece ? point.Position() - piece->Position() : point.Position();
    faults.try_emplace(fmt::format("{}: {} at ({:.1f}, {:.1f}) of {} {}", scene, point.Name, at.x, at.y,
                                   piece ? piece->Name : point.Parent()->Path(), what),
                       seed);
  };
  for (const SceneObject* root : PlayedRoots()) {
    const std::vector<TrapArea> traps = TrapsBelow(*root);
    for (const SceneObjectEntityLabel* label : root->FindAllInChildren<SceneObjectEntityLabel>()) {
      const SceneObject& point = label->Object();
      // Birds fly in from out of sight.
      if (!point.IsActiveSelf() || point.FindInParents<FengHuangSpawner>()) continue;
      const std::optional<Rect> footing = Footing(point.Position());
      if (!footing) note(point, "stands over nothing");
      for (const TrapArea& trap : traps) {
        if (footing && footing->Grown(Vec2(-0.01f)).Overlaps(trap.Area) && AreArmedTogether(point, trap)) {
          note(point, "stands in " + trap.Name);
        }
      }
    }
  }
}

// The sides of the trap that lead out: there is no wall beyond them at a body's height over its floor.
std::vector<Key> WaysOut(const TrapArea& trap, const ArdunEntity& hero) {
  std::vector<Key> ways;
  const Vec2 middle{trap.Area.Center().x, trap.Floor + hero.Height() * 0.75f};
  const float reach = trap.Area.Size().x / 2 + hero.Width() + 0.5f;
  for (const auto& [key, direction] : {std::pair(Key::A, Vec2(-1, 0)), std::pair(Key::D, Vec2(1, 0))}) {
    if (!Physics::Get().Raycast(middle, direction, reach, ContactFilter::SolidOnly(LayerMask{"Ground"}))) {
      ways.push_back(key);
    }
  }
  return ways;
}

bool IsClearOf(const ArdunEntity& hero, const TrapArea& trap) {
  const float halfWidth = hero.Width() / 2;
  const float x = hero.BodyCenter().x;
  const bool aside = x + halfWidth < trap.Area.Min.x || x - halfWidth > trap.Area.Max.x;
  return aside && (!trap.IsChasm || hero.FootPoint().y > trap.Floor);
}

class Traps : public GameTest {
 protected:
  // Every playable scene, and for a random level the maps of seeds from 1 on: at least `leastSeeds`, and enough that
  // each of its pieces with a trap, or with a place to set someone down as well, turns up in one of them.
  void VisitEveryMap(bool spawnPoints, int leastSeeds, const std::function<void(int scene, int seed)>& visit) {
    Game().ReachMenu();
    for (const int scene : PlayableSceneIds()) {
      std::set<std::string> piecesLeft;
      for (int seed = 1; seed <= kMostSeeds; ++seed) {
        Random::Seed(seed);
        Game().ChangeScene(scene);
        if (seed == 1 && Level()) piecesLeft = PiecesWith(spawnPoints);
        visit(scene, seed);
        if (!Level()) break;
        CrossOffPieces(piecesLeft);
        if (seed >= leastSeeds && piecesLeft.empty()) break;
      }
      EXPECT_THAT(piecesLeft, testing::IsEmpty())
          << "pieces of " << SceneName(scene) << " that no map of " << kMostSeeds << " seeds has";
    }
  }

  struct Escape {
    bool Alive = true;
    bool Out = false;
    int Blows = 0;
    int Steps = 0;
  };

  // Into the middle of it from just above its floor, with nobody else about.
  Escape DropInto(const TrapArea& trap, Key toward, int phase) {
    ArdunEntity& hero = ShownHero();
    const Vec2 drop{trap.Area.Center().x, trap.Floor + hero.Height() / 2 + 0.5f};
    // Where a boss's room greets him, he comes back once it has let him go.
    PlaceHero(drop);
    Step();
    if (!StepUntil([] { return MyGameEntry::MyInput->EnableOutput; }, kMostHoldSteps)) return {.Out = false};
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      enemy->Object().SetActive(false);
    }
    PlaceHero(drop);
    hero.RemoveAllDamageBuff();
    hero.SetHpOffset(hero.HpValue());
    const TrapBlows blows;
    Escape escape;
    Game().SetKey(toward, true);
    for (; escape.Steps < kMostSteps && !escape.Out && escape.Alive; ++escape.Steps) {
      const bool press = escape.Steps >= phase && (escape.Steps - phase) % kPressSteps == 0;
      Game().SetKey(Key::Space, press);
      Step();
      escape.Alive = !hero.IsDeath();
      escape.Out = escape.Alive && IsClearOf(hero, trap);
    }
    Game().SetKey(Key::Space, false);
    Game().SetKey(toward, false);
    escape.Blows = blows.Count;
    return escape;
  }
};

TEST_F(Traps, NoneHoldsAHeroWhoRunsForItsEdgeAndJumps) {
  std::set<std::string> tried;
  std::vector<std::string> faults;
  VisitEveryMap(/*spawnPoints=*/false, 1, [&](int scene, int seed) {
    for (const auto& [key, trap] : CasesOut(scene, tried)) {
      tried.insert(key);
      const std::vector<Key> ways = WaysOut(trap, ShownHero());
      if (ways.empty()) faults.push_back(fmt::format("{} in {} has no way out", key, SceneName(scene)));
      for (const Key toward : ways) {
        for (const int phase : kPhases) {
          const Escape escape = DropInto(trap, toward, phase);
          if (escape.Out && escape.Blows <= 1) continue;
          faults.push_back(fmt::format("{} in {}, running {}, first jump after {} steps: {} after {} steps, {} blows",
                                       key, SceneName(scene), toward == Key::A ? "west" : "east", phase,
                                       !escape.Alive ? "dead"
                                       : escape.Out  ? "out"
                                                     : "still in it",
                                       escape.Steps, escape.Blows));
          if (escape.Alive) continue;
          // A dead hero would carry his death into the next scene.
          QuitGame();
          Game().ReachMenu();
          Random::Seed(seed);
          Game().ChangeScene(scene);
        }
      }
    }
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

// In every scene, and in every map that a random level grows from the first seeds, each piece of it at least once.
TEST_F(Traps, NobodyIsSetDownInOne) {
  constexpr int kSeeds = 32;
  Faults faults;
  VisitEveryMap(/*spawnPoints=*/true, kSeeds,
                [&](int scene, int seed) { CheckSpawnPoints(SceneName(scene), seed, faults); });
  EXPECT_THAT(faults, testing::IsEmpty()) << "each with the first seed that shows it";
}

// In every scene, and in every map of a random level until each piece has been seen: left to walk their beats for
// fifteen seconds, with the hero held out of harm so that nobody turns on him, no one walks into a trap's course.
TEST_F(Traps, NoPatrolWalksIntoOne) {
  constexpr int kBeatSteps = 750;
  constexpr int kLookSteps = 10;
  Faults faults;
  VisitEveryMap(/*spawnPoints=*/true, 1, [&](int scene, int seed) {
    std::vector<TrapArea> traps;
    for (const SceneObject* root : PlayedRoots()) {
      for (TrapArea& trap : TrapsBelow(*root)) {
        if (!trap.IsChasm) traps.push_back(std::move(trap));
      }
    }
    const Tracked holder;
    Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = false, .GuardsHero = true}, &holder);
    const auto body = [](const EnemyBaseEntity& enemy) {
      return Rect::Around(enemy.BodyCenter(), {enemy.Width(), enemy.Height()});
    };
    // Those set down in one are another test's fault.
    std::set<const EnemyBaseEntity*> setDownInOne;
    for (int step = 0; step < kBeatSteps; step += kLookSteps) {
      for (const EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
        if (!enemy->IsActive() || enemy->IsDeath()) continue;
        for (const TrapArea& trap : traps) {
          if (!trap.Object->IsActiveInHierarchy() || !body(*enemy).Overlaps(trap.Area)) continue;
          if (step == 0) setDownInOne.insert(enemy);
          if (setDownInOne.contains(enemy)) continue;
          faults.try_emplace(fmt::format("{}: {} walked into {}", SceneName(scene), enemy->Object().Name, trap.Name),
                             seed);
        }
      }
      Step(kLookSteps);
    }
    Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = true}, &holder);
  });
  EXPECT_THAT(faults, testing::IsEmpty()) << "each with the first seed that shows it";
}

}  // namespace
}  // namespace qv
