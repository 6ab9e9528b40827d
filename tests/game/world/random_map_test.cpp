#include "drive/hero_control.h"
#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kForest = 3;

RandomMapPieceController& Level() { return *World::Get().Root().FindInChildren<RandomMapPieceController>(); }

void ExpectSoundMap(const RandomMapPieceController& level) {
  EXPECT_GT(level.CurrentMapPieceCount(), level.MinMapPieceCount);
  std::map<int, int> copies;
  for (const auto& piece : level.AllSpawnedMaps) {
    EXPECT_LE(++copies[piece->Index], piece->MaxRepeatCount);
    for (const auto& exit : piece->Channels()) {
      ASSERT_TRUE(exit->LinkChannel);
      EXPECT_EQ(exit->ChannelPoint(), exit->LinkChannel->ChannelPoint());
      EXPECT_EQ(exit->MatchChannel(), exit->LinkChannel->Channel);
    }
    const Rect inside = Rect::Around(piece->Bounds().Center(), piece->Bounds().Size() - Vec2(0.1f));
    for (const auto& other : level.AllSpawnedMaps) {
      EXPECT_TRUE(other.Get() == piece.Get() || !inside.Overlaps(other->Bounds())) << piece->Object().Name;
    }
  }
}

class RandomLevel : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomLevel, TheHeroArrivesAmongEnemiesThatChargeThePortal) {
  Game().ChangeScene(GetParam());
  const GameSceneSettingComponent& scene = *MyGameEntry::MyGameSceneSetting;
  EXPECT_TRUE(Level().AllSpawnedMaps.front()->Bounds().Contains(ShownHero().Position()));
  EXPECT_GE(scene.TotalRedSoulCount, 10);
  EXPECT_EQ(scene.TotalRedSoulCount, Level().EnemyCount);
  EXPECT_FALSE(scene.EnabledPortal());
  ASSERT_TRUE(scene.HasPortal());
  EXPECT_EQ(scene.Portal->FindInParents<RandomMapPieceFsmBase>()->Piece, RandomMapPieceType::End);
}

TEST_P(RandomLevel, EverySeedGivesAClosedMapWithoutOverlaps) {
  Game().ChangeScene(GetParam());
  // The maps come and go under them.
  for (auto* character : World::Get().Root().FindAllInChildren<ObjectBaseEntity>())
    character->Object().SetActive(false);
  for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    Ref<RandomMapPieceFsmBase> end;
    const RoutineHandle growth = Level().StartRoutine(Level().GrowMap(end));
    ASSERT_TRUE(StepUntil([&] { return !growth.IsRunning(); }));
    ASSERT_TRUE(end);
    ExpectSoundMap(Level());
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomLevel, testing::Values(3, 4, 5, 6));

using ForestLevel = GameTest;

TEST_F(ForestLevel, AHeroWhoFallsOutIsPutBack) {
  Game().ChangeScene(kForest);
  PlaceHero({0, -45});
  EXPECT_TRUE(StepUntil([] { return ShownHero().Position().y > 0; }, 400));
}

}  // namespace
}  // namespace qv
