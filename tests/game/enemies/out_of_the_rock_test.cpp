// No body ends inside the rock, where no blow can reach it, and no enemy dithers between two states. Every kind and
// every boss is spawned at once against a wall in each theme, under a ceiling and at both ends of the old mine, and
// fights a hero who stands still for a minute, on the floor and on a step one unit high.
#include <map>
#include <set>

#include "game/enemies/enemy_fixture.h"
#include "game/events/hero_events.h"
#include "game/savedata/game_data_component.h"

namespace qv {
namespace {

constexpr int kMineSceneId = 12;
constexpr int kProvingGroundId = 99;
constexpr float kFightSeconds = 60;
// Kinds that switch between the same two states this many steps running, one switch a step, dither.
constexpr int kDitherSteps = 8;

// A block of rock one unit high, whose top is centred there.
void RaiseStep(Vec2 top, float width) {
  SceneObject& step = SceneObject::Create("Step");
  step.SetLayer("Ground");
  step.SetPosition(top - Vec2{0, 0.5f});
  step.Add<BoxCollider>().SetSize({width, 1});
}

// Follows one machine of states, step by step.
class DitherWatch {
 public:
  void Watch(const EnemyBaseEntity& enemy) {
    const std::string_view state = enemy.States.CurrentName();
    // A-B-A-B...: each step back to the state before last.
    m_switches = state != m_last && state == m_beforeLast ? m_switches + 1 : 0;
    if (state != m_last) m_beforeLast = std::exchange(m_last, std::string(state));
    if (m_switches >= kDitherSteps && m_found.empty()) m_found = m_last + " and " + m_beforeLast;
  }
  // The two states that it dithered between, or nothing.
  const std::string& Found() const { return m_found; }

 private:
  std::string m_last, m_beforeLast, m_found;
  int m_switches = 0;
};

struct Site {
  std::string_view Name;
  int Scene;
  Vec2 Hero;  // the centre of his body
  // The spawns' feet, from his; the kinds take them in turn.
  std::vector<Vec2> Spawns;
};

// Beside the west wall where the hero arrives in each theme of battle (at -7 in the forest, the ruins, the tomb and the
// snowfield, -42 in the foundry and -13 in the dead tower), and at both ends of the mine: its west rock is at -42, the
// east wall of its upper gallery at 44, over a floor at 3. The proving ground's wall is at -78, and its tunnel, 1.5
// high, runs from -48 to -44.
const std::vector<Vec2> kBesideTheWall{{-2.5f, 0.5f}, {-2, 0}, {3, 0.5f}, {-2.5f, 2}};
const Site kSites[] = {
    {"the forest's start", 3, {-4, 1.01f}, kBesideTheWall},
    {"the ruins' start", 4, {-4, 1.01f}, kBesideTheWall},
    {"the tomb's start", 5, {-4, 1.01f}, kBesideTheWall},
    {"the snowfield's start", 6, {-4, 1.01f}, kBesideTheWall},
    {"the foundry's start", 7, {-39, -2.99f}, kBesideTheWall},
    {"the dead tower's start", 8, {-10, 1.01f}, kBesideTheWall},
    {"the mine's west end", kMineSceneId, {-36, 1.01f}, {{-5, 0.5f}, {-3, 0}, {3, 0.5f}, {-5.5f, 2}}},
    {"the mine's east end", kMineSceneId, {40, 4.01f}, {{3, 0.5f}, {3.5f, 0}, {-3, 0.5f}, {3.5f, 2}}},
    {"beside the proving ground's wall", kProvingGroundId, {-74, 1.01f}, {{-3, 0.5f}, {-3.5f, 0}, {3, 0}}},
    {"under the proving ground's tunnel", kProvingGroundId, {-42, 1.01f}, {{-3, 0}, {-5, 0.5f}, {2, 1}}},
};

class OutOfTheRock : public EnemyTest, public testing::WithParamInterface<bool> {
 protected:
  // The hero stands still, on the floor or on a step one unit high under his feet.
  // He takes the blows of the whole crowd, and lives.
  void Enter(const Site& site) {
    MyGameEntry::MyGameData->God = true;
    Game().ChangeScene(site.Scene);
    Vec2 at = site.Hero;
    if (GetParam()) {
      RaiseStep(at, 2);
      at.y += 1;
    }
    PlaceHero(at);
    StepSeconds(0.5f);
  }

  // Every kind, shown at once at the site's spawns in turn, by name.
  std::map<std::string, EnemyBaseEntity*> SpawnEveryKind(const Site& site) {
    std::map<std::string, EnemyBaseEntity*> shown;
    std::size_t spawn = 0;
    for (const std::string& kind : KindsWithTemplates()) {
      const Vec2 offset = site.Spawns[spawn++ % site.Spawns.size()];
      shown[kind] = &Spawn<EnemyBaseEntity>(CharacterTypeId(kind), offset);
    }
    return shown;
  }
};

// The hero on a step one unit high in the proving ground, 1.65 short of its east edge: where a kind that
// measures its reach to his centre finds its nearest attack out of reach, and one that measures along the floor in it.
class OutOfTheRockAlone : public EnemyTest {
 protected:
  static constexpr float kAloneSeconds = 15;

  void SetUp() override {
    EnemyTest::SetUp();
    RaiseStep({21, 1}, 8);
  }
  void Enter() {
    PlaceHero({23.65f, 2.01f});
    Step();
  }
};

// A body counts as reachable while no more than its skin is in the ground.
TEST_P(OutOfTheRock, NoKindEndsInsideTheGroundOrDithersWhileTheHeroStandsStill) {
  for (const Site& site : kSites) {
    SCOPED_TRACE(site.Name);
    Enter(site);
    const std::map<std::string, EnemyBaseEntity*> enemies = SpawnEveryKind(site);
    std::set<std::string> buried;
    std::map<std::string, DitherWatch> watches;
    for (int step = 0; step < StepsOf(kFightSeconds); ++step) {
      Step();
      for (const auto& [name, enemy] : enemies) {
        if (!enemy->IsActive()) continue;
        if (enemy->StaysOutOfGround() && enemy->IsInsideGround()) buried.insert(name);
        watches[name].Watch(*enemy);
      }
    }
    std::set<std::string> ditherers;
    for (const auto& [name, watch] : watches) {
      if (!watch.Found().empty()) ditherers.insert(name + ": " + watch.Found());
    }
    EXPECT_THAT(buried, testing::IsEmpty()) << "inside the ground";
    // What may cross the rock is gone within the minute.
    for (const auto& [name, enemy] : enemies) {
      EXPECT_TRUE(enemy->StaysOutOfGround() || !enemy->IsActive()) << name << " is still there";
    }
    EXPECT_THAT(ditherers, testing::IsEmpty()) << "between two states";
    for (const auto& [name, enemy] : enemies) {
      if (enemy->IsActive()) enemy->HideSelf();
    }
    Step();
  }
}

// Alone with him, each kind makes up its mind between its chase and its wait, until it has hurt him.
TEST_F(OutOfTheRockAlone, NoKindDithersBeforeAHeroWhoStandsStillOnAStep) {
  std::set<std::string> ditherers;
  for (const std::string& kind : KindsWithTemplates(/*withBosses=*/false)) {
    EnemyBaseEntity& enemy = SpawnEnemy(kind, 30);
    Enter();
    const int start = Hero().CurrentHp();
    DitherWatch watch;
    bool hurt = false;
    for (int step = 0; step < StepsOf(kAloneSeconds) && !hurt; ++step) {
      Step();
      watch.Watch(enemy);
      hurt = Hero().CurrentHp() < start;
    }
    if (!watch.Found().empty()) ditherers.insert(kind + ": " + watch.Found());
    enemy.HideSelf();
    for (ItemBase* item : ItemsOut<ItemBase>()) item->Unspawn();
    Fire(RequestResetHeroHPEventArgs{});
    Step();
  }
  EXPECT_THAT(ditherers, testing::IsEmpty()) << "between two states";
}

INSTANTIATE_TEST_SUITE_P(Enemies, OutOfTheRock, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAStep" : "OnTheFloor"; });

}  // namespace
}  // namespace qv
