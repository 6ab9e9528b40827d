// A bird of the foundry hall burns a hero it passes once: a pass costs him at most a third of his hit points, and
// a bird crosses the hall at the speed its kind's row gives it.
#include "drive/character_control.h"
#include "drive/hero_control.h"
#include "engine/core/random.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/fair_share.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"

namespace qv {
namespace {

constexpr int kFoundry = 7;
constexpr Vec2 kUnderTheBirds{-22, -2.99f};
constexpr float kBurnSeconds = 5;  // the hit, then the fire it leaves; the next bird is at least 6 s behind

class FireBird : public GameTest {
 protected:
  static EnemyBaseEntity* Bird() {
    for (EnemyBaseEntity* enemy : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      if (enemy->IsActive() && enemy->Data().TypeId == CharacterTypeId("FengHuangFire")) return enemy;
    }
    return nullptr;
  }
};

TEST_F(FireBird, APassOverAHeroInTheFoundryHallCostsHimAtMostAThirdOfHisHitPoints) {
  Game().ReachMenu();
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Random::Seed(seed);
    Game().ChangeScene(kFoundry);
    PlaceHero(kUnderTheBirds);
    ArdunEntity& hero = ShownHero();
    hero.SetHpOffset(hero.HpValue());
    const float full = hero.CurrentHp();
    ASSERT_TRUE(StepUntil([&] { return hero.CurrentHp() < full; }, 1500)) << "No bird came.";
    Game().StepSeconds(kBurnSeconds);
    EXPECT_LE(full - hero.CurrentHp(), MostThatOneAttackCosts(hero));
  }
}

TEST_F(FireBird, FliesAtSixPointEightUnitsASecond) {
  Game().ReachMenu();
  Random::Seed(1);
  Game().ChangeScene(kFoundry);
  PlaceHero(kUnderTheBirds);
  ASSERT_TRUE(StepUntil([] { return Bird() != nullptr; }, 1500));
  const float start = Bird()->Position().x;
  Game().StepSeconds(1);
  ASSERT_NE(Bird(), nullptr);
  EXPECT_NEAR(std::abs(Bird()->Position().x - start), 6.8f, 0.1f);
}

}  // namespace
}  // namespace qv
