// No crowd pins the hero at a wall until he dies. Every pack that a level's pieces place, and three of every kind
// whose attacks strike more than once, close on him at the foot of walls of that level's map, on either side of him,
// in pits and at the world's end too: standing until the first blow and then holding the run key away from the wall
// and pressing jump every 0.3 s, he gets clear of the wall alive.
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
constexpr int kFirstBlowSteps = 300;
constexpr int kMostSteps = 600;  // 12 s of making for the open
// He is clear of the wall this far from it.
constexpr float kClear = 3;
// A wall is at least this high over the floor at its foot, and he stands within this of its face.
constexpr float kWallHeight = 2.5f;
constexpr float kAtTheFace = 0.6f;
// A crowd's members, from the hero towards the open floor, as the levels' packs stand when they follow him.
constexpr std::array kCrowd{1.5f, 2.7f, 3.9f};
constexpr Vec2 kUp{0, 1};

ContactFilter Stops() { return ContactFilter::SolidOnly(LayerMask{"Ground", "Default"}); }

struct WallFoot {
  Vec2 Floor;     // under the hero, against the face
  float Towards;  // the side of the wall: +1 east, -1 west
};

// The floors of the map, half a unit apart and every one of each column under its roof, whose wall on one side rises
// clear over the hero's head: the feet of the map's walls, pits and the world's ends among them, those of one side
// at least a few units apart.
std::vector<WallFoot> WallFeet() {
  const Rect ground = GroundArea();
  std::map<float, std::vector<WallFoot>> sides;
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
        std::vector<WallFoot>& feetOfSide = sides[side];
        const bool known =
            std::ranges::any_of(feetOfSide, [&](const WallFoot& foot) { return Length(foot.Floor - feet) < kClear; });
        if (!known) feetOfSide.push_back({{low->Point.x - side * 0.45f, feet.y}, side});
      }
    }
  }
  std::vector<WallFoot> all;
  for (auto& [side, feet] : sides) all.insert(all.end(), feet.begin(), feet.end());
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

class PinnedAtAWall : public GameTest {
 protected:
  // The kinds that are not bosses and of which one attack strikes more than once, by type id.
  std::vector<int> MultiHitKinds() {
    std::vector<int> kinds;
    for (const std::string& kind : KindsWithTemplates(/*withBosses=*/false)) {
      auto& enemy = dynamic_cast<EnemyBaseEntity&>(SpawnBesideHero(Game(), CharacterTypeId(kind), {0, 40}));
      const bool strikesOften = std::ranges::any_of(enemy.BattleFsmDataSet(), [&](const BattleFsmPropertyData& choice) {
        const BattleFsmAttackData* data = enemy.GetBattleAttackData(choice.FsmType);
        return data && data->AttackValueSet.size() > 1;
      });
      if (strikesOften) kinds.push_back(CharacterTypeId(kind));
      enemy.HideSelf();
    }
    return kinds;
  }

  static void ClearField() {
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      if (enemy->IsActive()) enemy->HideSelf();
    }
    for (ItemBase* item : World::Get().Root().FindAllInChildren<ItemBase>()) {
      if (item->IsSpawned()) item->Unspawn();
    }
  }

  // Empty when he got clear alive; else what befell him.
  std::string TryOut(const WallFoot& foot, const std::vector<int>& crowd, int phase) {
    ClearField();
    if (ShownHero().IsDeath()) {
      Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1});
      StepUntil([] { return !ShownHero().IsDeath() && ShownHero().CurrentStatus == ObjectMotionStatusType::Idle; },
                600);
    }
    ArdunEntity& hero = ShownHero();
    PlaceHero(foot.Floor + kUp * 1.01f);
    hero.SetHpOffset(hero.HpValue());
    hero.RemoveAllDamageBuff();
    Step(10);
    for (size_t i = 0; i < crowd.size(); ++i) {
      SpawnBesideHero(Game(), crowd[i], {-foot.Towards * kCrowd[i % kCrowd.size()], 0.5f});
    }
    const int fullHp = hero.CurrentHp();
    const float wall = hero.Position().x;
    if (!StepUntil([&] { return hero.CurrentHp() < fullHp || hero.IsDeath(); }, kFirstBlowSteps)) return "";
    const Key away = foot.Towards > 0 ? Key::A : Key::D;
    std::string fate;
    for (int step = 0; step < kMostSteps; ++step) {
      Game().SetKey(away, true);
      Game().SetKey(Key::Space, step >= phase && (step - phase) % kPressSteps == 0);
      Step();
      if (hero.IsDeath()) {
        fate = fmt::format("dead after {} steps", step);
        break;
      }
      if ((wall - hero.Position().x) * foot.Towards > kClear) break;
    }
    if (fate.empty() && (wall - hero.Position().x) * foot.Towards <= kClear) {
      fate = fmt::format("still at the wall with {} of {}", hero.CurrentHp(), fullHp);
    }
    Game().SetKey(away, false);
    Game().SetKey(Key::Space, false);
    return fate;
  }
};

TEST_F(PinnedAtAWall, EveryCrowdOfEveryLevelLetsTheHeroOutAlive) {
  Game().ReachMenu();
  Game().ChangeScene(kThemes.front());
  const std::vector<int> multiHit = MultiHitKinds();
  ASSERT_FALSE(multiHit.empty());
  std::vector<std::string> pinned;
  int tried = 0;
  for (size_t theme = 0; theme < kThemes.size(); ++theme) {
    Random::Seed(static_cast<int>(theme) + 1);
    Game().ChangeScene(kThemes[theme]);
    std::vector<std::vector<int>> crowds = LevelPacks();
    ASSERT_FALSE(crowds.empty()) << "scene " << kThemes[theme];
    // The kinds that strike often are shared out among the levels, three at a time.
    for (size_t kind = theme; kind < multiHit.size(); kind += kThemes.size()) {
      crowds.push_back({multiHit[kind], multiHit[kind], multiHit[kind]});
    }
    const std::vector<WallFoot> feet = WallFeet();
    EXPECT_GT(feet.size(), 8) << "scene " << kThemes[theme];
    for (const WallFoot& foot : feet) {
      for (size_t crowd = 0; crowd < crowds.size(); ++crowd) {
        const int phase = static_cast<int>(crowd % 3) * 5;
        const std::string fate = TryOut(foot, crowds[crowd], phase);
        ++tried;
        if (fate.empty()) continue;
        pinned.push_back(fmt::format("scene {}, {} at the wall to the {} at ({:.2f}, {:.2f}): {}", kThemes[theme],
                                     fmt::join(crowds[crowd], "+"), foot.Towards > 0 ? "east" : "west", foot.Floor.x,
                                     foot.Floor.y, fate));
      }
    }
  }
  ClearField();
  EXPECT_GT(tried, 100);
  EXPECT_THAT(pinned, testing::IsEmpty());
}

}  // namespace
}  // namespace qv
