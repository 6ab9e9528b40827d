/*
 * Checks how the scene setting picks the ground a fallen hero returns to, when a portal counts as
 * charged, and which portal he arrives at. The tests mostly fire the game's own events at a
 * running level and then read the setting's answers. State builds up within a test, so the order
 * of the events matters.
 */
#include "game/events/level_events.h"
#include "game/services/camera/camera_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/level_fixture.h"

namespace qv {
namespace {

using SceneSetting = Level;
using testing::Optional;

TEST_F(SceneSetting, SafeGroundIsTheNearestShownStretchOfDryGround) {
  EXPECT_THAT(Setting().GetSafeGroundPoint({74.5f, -20}), Optional(IsNear({78.5f, 3})));
  // Both stretches lie 5 units away, at 68.5 and 78.5, and the one with the lower x wins.
  EXPECT_THAT(Setting().GetSafeGroundPoint({73.5f, -20}), Optional(IsNear({68.5f, 3}))) << "a tie";
  EXPECT_THAT(Setting().GetSafeGroundPoint({58.5f, -20}), Optional(IsNear({56.5f, 3})))
      << "the floor under the platforms, which is nearer";
  EXPECT_THAT(Setting().GetSafeGroundPoint({58.5f, 8}), Optional(IsNear({56.5f, 9}))) << "the upper platform";
  EXPECT_FALSE(Setting().GetSafeGroundPoint({200, 0}));
}

TEST_F(SceneSetting, AHeroWhoFallsOutOfTheMapComesBackWithTheCamera) {
  PlaceHero({200, -30});
  // The two bounds act in turn: the first only stops the camera following, and the second brings
  // the hero back and the camera with him.
  Fire(ObjectEntityDropTriggerBoundsEventArgs{.Target = &Hero()});
  Step(5);
  EXPECT_FALSE(MyGameEntry::MyCamera->EnabledFollow);
  Fire(ObjectEntityDropCollisionBoundsEventArgs{.Target = &Hero()});
  StepSeconds(3);
  EXPECT_THAT(Hero().Position(), IsNear({0, 1}));
  EXPECT_THAT(MyGameEntry::MyCamera->HolderPosition(), IsNear(Hero().BodyForwardCursor().Position(), 2.f));
}

TEST_F(SceneSetting, RedSoulsChargeThePortalUntilTheSceneChanges) {
  // A reference into the table's row, so a later write to it changes what the setting reads
  // without a reload.
  auto& threshold = DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->GetCurrentScene())
                        .EnablePortalNeedKillEnemyPercent[0];
  const EventCounter<RequestEnablePortalEventArgs> requests;
  Fire(ReadySpawnBattleSceneEnemyEventArgs{.Count = 10});
  EXPECT_EQ(Setting().GetPortalPercent(), 1) << "a threshold of 0";

  threshold = 0.5f;
  EXPECT_FALSE(Setting().EnabledPortal());
  for (int soul = 0; soul < 10; ++soul) Fire(RedSoulEnterPortalSuccessEventArgs{});
  EXPECT_EQ(requests.Count, 6);
  // Ten souls against the 10 * 0.5 = 5 needed give 2: the charge is not capped at 1.
  EXPECT_EQ(Setting().GetPortalPercent(), 2);

  Fire(ReadySpawnBattleSceneEnemyEventArgs{.Count = 10});
  Game().ChangeScene(kSceneId);
  EXPECT_TRUE(Setting().EnabledPortal());
  EXPECT_EQ(Setting().GetPortalPercent(), 0);
}

TEST_F(SceneSetting, TheHeroArrivesAtThePortalOnwardAfterABattleAndOtherwiseAtTheOneBack) {
  constexpr int kVillage = 2, kForest = 3, kRuins = 4, kMine = 12;
  for (const int target : {kForest, kRuins, kMine, kMine}) {
    // Each portal's x is its target's ID, so a returned position tells which portal was chosen.
    // The mine is added twice to show that a repeated link is kept once.
    Setting().AddPortalDataCached({.SceneID = kVillage, .LinkTargetSceneID = target, .Position = {target, 0}});
  }
  EXPECT_EQ(Setting().PortalDataSet.size(), 3);
  EXPECT_EQ(Setting().GetLinkPortalPosition(kMine, kVillage, 0), Vec2(kMine, 0));
  EXPECT_FALSE(Setting().GetLinkPortalPosition(kMine, kVillage, 1));
  Setting().CurrentSceneID = kVillage;
  Fire(RequestCachedLastEnterPortalDataEventArgs{.Data = {.SceneID = kForest, .LinkTargetSceneID = kVillage}});
  Setting().CachedPreviousSceneID = kForest;
  // He came from the forest, yet stands at the portal to the ruins (x 4), not at the forest's (x
  // 3).
  EXPECT_EQ(Setting().LastPortalArrivalPoint(), Vec2(kRuins, 0));

  // Back in the village by another way than that portal, even from the village itself, he arrives as if new: the
  // twin of a portal that left the village for the mine stands in the mine.
  Setting().AddPortalDataCached({.SceneID = kMine, .LinkTargetSceneID = kVillage, .Position = {-39.5f, 1}});
  Fire(RequestCachedLastEnterPortalDataEventArgs{.Data = {.SceneID = kVillage, .LinkTargetSceneID = kMine}});
  Setting().CachedPreviousSceneID = kVillage;
  EXPECT_FALSE(Setting().LastPortalArrivalPoint());
  // Only the current scene changes here, and the same cached portal now yields its twin.
  Setting().CurrentSceneID = kMine;
  EXPECT_EQ(Setting().LastPortalArrivalPoint(), Vec2(-39.5f, 1));
}

}  // namespace
}  // namespace qv
