/*
 * Checks the passage from one scene to another: the order of its events, what is left of the old
 * scene, and where the game ends up when a scene, a procedure or the loading screen cannot be had.
 * The fixture subscribes to events and writes their names into one shared list, so the order
 * across different event types can be compared. Watching starts after the first scene has been
 * entered, which keeps the start-up's own events out of that list.
 */
#include "framework/base/base_component.h"
#include "framework/entity/entity_component.h"
#include "framework/scene/scene_component.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/procedures/procedure_change_scene.h"
#include "game/shell/procedures/procedure_main.h"
#include "game/shell/procedures/procedure_menu.h"
#include "game/shell/startup_fixture.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kProvingGround = 99;

// The fixture is itself the tracked owner of its subscriptions, so tests pass `this` to Subscribe.
class SceneChange : public StartupTest, public Tracked {
 protected:
  // Appends `name` to Heard whenever an E is fired. The handler keeps the bare pointer, so the
  // name must outlive the subscription, as a string literal does.
  template <class E>
  void Watch(const char* name) {
    Subscribe<E>(this, [this, name] { Heard.push_back(name); });
  }

  std::vector<std::string> Heard;
};

TEST_F(SceneChange, APortalTearsDownInOrderAndLeavesOneFreshScene) {
  Game().ChangeScene(kProvingGround);
  // The same scene is loaded twice, so its name cannot tell old from new. This reference turns
  // false once the object behind it is destroyed, which proves that the second scene is a new one.
  const Ref<SceneObject> oldScene = &World::Get().ActiveScene();
  // The game is paused when the change begins and has to run at normal speed afterwards.
  MyGameEntry::Base->SetGameSpeed(0);
  Watch<RequestEndSceneObjectBehaviourEventArgs>("end");
  Watch<CloseAllLoadingUIFormsEventArgs>("forms");
  Watch<HideAllLoadedEntitiesEventArgs>("entities");
  Watch<RequestUnspawnAllObjectPoolEventArgs>("items");
  Watch<ReadyLoadSceneEventArgs>("ready");
  Watch<RequestWillStartSceneObjectBehaviourEventArgs>("will start");
  Watch<RequestStartSceneObjectBehaviourEventArgs>("start");
  Watch<IsEnterGameEventArgs>("play");

  Game().ChangeScene(kProvingGround);
  EXPECT_THAT(Heard, ElementsAre("end", "forms", "entities", "items", "ready", "will start", "start", "play"));
  EXPECT_FALSE(oldScene);
  EXPECT_THAT(MyGameEntry::Scene->GetLoadedSceneAssetNames(), ElementsAre(HasSubstr("ProvingGround")));
  EXPECT_TRUE(MyGameEntry::Base->IsNormalGameSpeed());
  EXPECT_FALSE(Game().HasForm("LoginUIForm"));
}

TEST_F(SceneChange, BackToTheMenuSavesFirstAndOpensTheLoginFormAgain) {
  Game().ChangeScene(kProvingGround);
  Watch<RequestSaveGameDataFileEventArgs>("save");
  Watch<RequestEndSceneObjectBehaviourEventArgs>("end");
  Fire(RequestBackMainEventArgs{});
  Game().ReachMenu();
  // Only the first entry is compared: the save has to come before the scene's behaviour is ended,
  // while the data is still that of the running game.
  EXPECT_EQ(Heard.front(), "save");
  EXPECT_THAT(Game().FormNames(), ElementsAre("LoginUIForm"));
  EXPECT_FALSE(MyGameEntry::MyGameData->IsEnterGame);
}

TEST_F(SceneChange, EnteringResumesTheSavedSceneOrElseTheVillage) {
  ReplaceAsset("Scenes/Village.scene", "{}");
  // Scene 99 exists and is resumed as saved. No scene has the number 404, so the game enters scene
  // 2, the Village.
  for (const auto& [saved, entered] : {std::pair{kProvingGround, kProvingGround}, {404, 2}}) {
    Game().ReachMenu();
    MyGameEntry::MyGameData->MyData.CurrentSceneID = saved;
    Game().Tap("Enter");
    ASSERT_TRUE(StepUntil([&] { return Game().ProcedureName() == kMainProcedure; }));
    EXPECT_EQ(MyGameEntry::MyGameSceneSetting->CurrentSceneID, entered);
    // Leads back towards the menu, which the next round waits for before it stores another scene
    // number.
    Fire(RequestBackMainEventArgs{});
  }
}

TEST_F(SceneChange, AChangeThatFailsLeadsBackToTheMenu) {
  struct Case {
    int Scene;
    std::string_view Procedure;
    std::size_t Errors;
  };
  ReplaceAsset("Scenes/Village.scene", "{ torn");
  // An unknown scene number is turned down without an error. A torn scene file and an unknown
  // procedure name log one error each. In all three cases the menu is the scene that stays loaded.
  for (const Case& c :
       {Case{404, kMainProcedure, 0}, Case{2, kMainProcedure, 1}, Case{1, "GameMain.ProcedureNap", 1}}) {
    SCOPED_TRACE(c.Scene);
    Game().ReachMenu();
    Fire(RequestEnterTargetSceneIndexEventArgs{.TargetSceneIndex = c.Scene, .NextProcedure = std::string(c.Procedure)});
    Game().ReachMenu();
    EXPECT_EQ(Game().TakeErrors().size(), c.Errors);
    EXPECT_THAT(Game().FormNames(), ElementsAre("LoginUIForm"));
    EXPECT_THAT(MyGameEntry::Scene->GetLoadedSceneAssetNames(), ElementsAre(HasSubstr("Menu")));
  }
}

TEST_F(SceneChange, WithoutAMenuTheGameOffersToQuit) {
  // ReplaceAsset runs just the first frame, so the torn file is in place before the start-up gets
  // as far as loading the menu.
  ReplaceAsset("Scenes/Menu.scene", "{ torn");
  ExpectQuitBox("The game cannot start", "Menu.scene");
}

TEST_F(SceneChange, WithoutALoadingScreenTheGameOffersToQuit) {
  ReplaceAsset("UI/UIForms/LoadSceneUIForm.prefab", "{ torn");
  ExpectQuitBox("The game cannot start", "LoadSceneUIForm");
}

TEST_F(SceneChange, TheBarCountsTheCharactersThatTheSpawnerAnnounced) {
  ReplaceAsset("Scenes/Village.scene", "{}");
  Game().ReachMenu();
  Game().Tap("Enter");
  ASSERT_TRUE(StepUntil([&] { return Game().ProcedureName() == kMainProcedure; }));
  Subscribe<UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs>(
      this, [this](const auto& progress) { Heard.push_back(fmt::format("{}", progress.ProgressPercent)); });
  Watch<SceneObjectEntitySpawnerFinishedEventArgs>("done");

  // The list is gone by the time the characters come.
  Fire(ReadyStartSpawnSceneObjectEntityEventArgs{.ObjectEntityIDSet = std::vector<SceneObjectEntitySpawnerData>(2)});
  // An entity that fails to show counts as progress too, so the bar cannot wait forever for it.
  // With two announced, three failures give 1/2, 2/2 and 3/2: the share is not capped at 1, and
  // "done" is fired again for the third.
  for (int i = 0; i < 3; ++i) Fire(ShowEntityFailureEventArgs{.EntityId = -1});
  EXPECT_THAT(Heard, ElementsAre("0.5", "1", "done", "1.5", "done"));
}

}  // namespace
}  // namespace qv
