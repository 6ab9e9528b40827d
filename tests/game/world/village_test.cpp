// A new player's first minutes, by input alone.
#include "game/companions/npcs/npc_entities.h"
#include "game/events/combat_events.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

class Village : public ProvingGround {
 protected:
  void SetUp() override { Game().Enter(); }

  static bool HasBubble() { return UIExtension::HasUIForm(UIFormId::TalkMessageUIForm); }

  bool ArrivesIn(int sceneId) {
    const bool arrived = StepUntil([sceneId] { return MyGameEntry::MyDataTable->CurrentSceneID() == sceneId; });
    StepSeconds(5);
    return arrived;
  }
};

TEST_F(Village, TheGuideOpensTheHudAndThenGivesHintsUntilTheyRunOut) {
  EXPECT_EQ(MyGameEntry::MyGameData->GameGuideProgress(), 1);
  StepSeconds(0.2f);
  EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::HeroStatusMainUIForm));

  const float seer = World::Get().Root().FindAllInChildren<ForeKnowEntity>().at(0)->Position().x;
  for (const bool speaks : {true, true, true, false, true}) {
    UseAt(seer);
    EXPECT_EQ(HasBubble(), speaks);
  }
  PlaceHero({-8, 1.01f});
  StepSeconds(2.5f);
  EXPECT_FALSE(HasBubble());
}

// Escape ends her hints as it ends a talk, and reaches nothing under them: Settings stays shut. The next Escape, with
// her hints ended, opens Settings, and her next hint opens them again.
TEST_F(Village, EscapeEndsTheSeersHintsAndOpensNothing) {
  const float seer = World::Get().Root().FindAllInChildren<ForeKnowEntity>().at(0)->Position().x;
  UseAt(seer);
  ASSERT_TRUE(HasBubble());
  Press(Key::Escape);
  StepSeconds(0.5f);
  EXPECT_FALSE(HasBubble());
  EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::SettingUIForm)) << "Escape went through her hint to the gear";
  Press(Key::Escape);
  EXPECT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::SettingUIForm); }, 60)) << "the gear stays masked";
  Step(20);
  Press(Key::Escape);
  ASSERT_TRUE(StepUntil([] { return !UIExtension::HasUIForm(UIFormId::SettingUIForm); }, 60));
  UseAt(seer);
  EXPECT_TRUE(HasBubble());
}

TEST_F(Village, TheVillagersNamePlatesAreInThePlayersLanguage) {
  const auto plate = [](const SceneObject& npc) { return npc.At("Name").Get<TextMesh>().Value; };
  EXPECT_EQ(plate(World::Get().Root().FindAllInChildren<ForeKnowEntity>().at(0)->Object()), "Seer");
  EXPECT_EQ(plate(World::Get().Root().FindAllInChildren<RobotEntity>().at(0)->Object()), "Tinker");
}

TEST_F(Village, PortalsLeadToTheTrainingRoomBackAndIntoTheForest) {
  UseAt(-19);
  ASSERT_TRUE(ArrivesIn(11));
  {
    EventCounter<ShowObjectBaseEntitySuccessEventArgs> shown;
    UseAt(-7.3f);
    UseAt(-7.3f);
    EXPECT_EQ(shown.Count, 2) << "one enemy to a pedestal, however often the gong is struck";
  }
  UseAt(-15.5f);
  ASSERT_TRUE(ArrivesIn(2));
  // With the priest and the tinker set down on the street, far from the tower, its portal leads on.
  for (FormKeeperEntity* keeper : World::Get().Root().FindAllInChildren<FormKeeperEntity>()) {
    keeper->Object().SetPosition({-25, 1.01f});
  }
  UseAt(21);
  EXPECT_TRUE(ArrivesIn(3));
}

// The mine is a side trip: it must not touch the portal that leads on to the next battle.
TEST_F(Village, TheMinePortalLeadsThereAndBackWithoutResettingTheCampaign) {
  MyGameEntry::MyGameData->MyData.MainPortalTargetSceneID = 5;
  UseAt(48.9f);
  ASSERT_TRUE(ArrivesIn(12));
  UseAt(-39.5f);
  ASSERT_TRUE(ArrivesIn(2));
  EXPECT_EQ(MyGameEntry::MyGameData->MainPortalTargetSceneID(), 5);
  EXPECT_NEAR(ShownHero().Position().x, 48.9f, 3) << "the hero comes out of the portal that he took";
}

}  // namespace
}  // namespace qv
