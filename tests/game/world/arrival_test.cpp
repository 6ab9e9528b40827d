// Nothing in any scene hurts a hero who has just arrived and stands still: no bird, trap or enemy reaches him in his
// first ten seconds, whatever a seed makes of the scene, its map and the cool-downs of its hazards.
#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr int kSeeds = 32;
constexpr int kStandFrames = 500;  // ten seconds

class Arrival : public GameTest {};

TEST_F(Arrival, NoSceneHurtsAHeroWhoStandsStillForTenSeconds) {
  Game().ReachMenu();
  std::vector<std::string> hurt;
  VisitEveryScene(kSeeds, [&](int scene, int seed) {
    const float arrived = ShownHero().CurrentHp();
    int frame = 0;
    for (; frame < kStandFrames && ShownHero().CurrentHp() >= arrived; ++frame) Step();
    if (ShownHero().CurrentHp() >= arrived) return;
    Step(kStandFrames - frame);
    hurt.push_back(fmt::format("{} with seed {}: hit after {:.2f} s, {} hit points lost by 10 s",
                               MyGameEntry::MyDataTable->GetScene(scene)->AssetName, seed,
                               frame * Harness::kFrameSeconds, arrived - ShownHero().CurrentHp()));
    // A burning or beaten hero would carry that into the next scene.
    QuitGame();
    Game().ReachMenu();
  });
  EXPECT_THAT(hurt, testing::IsEmpty());
}

}  // namespace
}  // namespace qv
