/*
 * Runs the same walk through the tools with the development option on and off. Without it, the
 * walk ends once both buttons are found out of reach; with it, the battle editor is opened from
 * the status panel and the enemy editor from there.
 */
#include "game/ui/menu_fixture.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Without a development run, and without administrator rights, no tool can be reached.
class DeveloperAccess : public MenuTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The option is set before the base fixture sets up, as a later change could miss the start.
    Options.Framework.Development = GetParam();
    MenuTest::SetUp();
  }
};

TEST_P(DeveloperAccess, TheStatusPanelOffersTheToolsOnlyInADevelopmentRun) {
  const bool development = GetParam();
  Step(20);
  EXPECT_EQ(Game().CanTap("Debug"), development);
  EXPECT_EQ(Game().CanTap("BattleConfig"), development);
  if (!development) return;
  OpenByTap("BattleConfig", UIFormId::BattleConfigUIForm);
  EXPECT_EQ(GameSpeed(), 0);
  TapWhenOffered("Level3");
  EXPECT_EQ(Saved().CurrentDifficultyLevel(), 3);
  EXPECT_EQ(TextOf(UIFormId::BattleConfigUIForm, "Difficulty/Level"), "3");
  TapWhenOffered("MapTomb");
  EXPECT_EQ(MyGameEntry::MyGameSceneSetting->CurrentSceneID, 5);
  EXPECT_EQ(TextOf(UIFormId::BattleConfigUIForm, "CurrentBattleMap"), "Silent Tomb");
  OpenByTap("EnemyBattleConfig", UIFormId::EnemyBattleConfigUIForm);
  // Opening the second editor closes the first, so one close is enough to bring the speed from 0
  // back to 1.
  EXPECT_FALSE(IsOpen(UIFormId::BattleConfigUIForm));
  TapToClose("Window/Close", UIFormId::EnemyBattleConfigUIForm);
  EXPECT_EQ(GameSpeed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, DeveloperAccess, testing::Bool(),
                         [](const auto& info) { return info.param ? "Development" : "Shipped"; });

}  // namespace
}  // namespace qv
