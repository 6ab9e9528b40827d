/*
 * Runs the game from its first frame to the menu and checks what shows on the way: the order of
 * procedures and events, logged warnings, stored settings, cached assets and panel texts. A test
 * sets its conditions right after Game(), while the road is still open, and then lets ReachMenu or
 * RoadToMenu carry the start-up through. Tests about stored values quit the game and start it
 * again, so that the second run has to read what the first one wrote.
 */
#include "framework/localization/localization_component.h"
#include "framework/setting/setting_component.h"
#include "game/events/startup_events.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/sound_extension.h"
#include "game/shell/assets_conponent.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/panels/startup_panels.h"
#include "game/shell/startup_fixture.h"

namespace qv {
namespace {

using Launch = StartupTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Launch, TheOfflineRoadEndsAtTheLoginFormWithEveryPanelGone) {
  // The road is sampled at the end of a frame and repeats are dropped, so a procedure that lasts
  // many frames is listed once. One that is entered and left within a single frame would not be
  // listed.
  EXPECT_THAT(RoadToMenu(),
              ElementsAre("Launch", "Splash", "UpdateHotFix", "Preload", "InitGameData", "ChangeScene", "Menu"));
  Game().ReachMenu();
  EXPECT_THAT(Game().FormNames(), ElementsAre("LoginUIForm"));
  for (const char* panel : {"CheckVersion", "UpdateResources", "PreloadResources", "InitiaAssets"}) {
    EXPECT_FALSE(Panel(panel).IsActiveInHierarchy()) << panel;
  }
  EXPECT_EQ(TextOf("PreloadResources", "Count"), "");
}

// With the service that ships with the game, a new player's start warns of nothing: the records it has yet to write
// are simply not there yet.
TEST_F(Launch, AFirstStartWarnsOfNothing) {
  std::vector<std::string> warnings;
  // The listener is in place before the game is entered and is declared after the vector it fills,
  // so it is destroyed first and cannot write into a dead vector.
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings.emplace_back(line);
  });
  Game().Enter();
  // Three more seconds of play also catch warnings that come only after the scene has started.
  Game().StepSeconds(3);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Launch, NoServiceReadsItsDataBeforeTheAssetsAreIn) {
  for (const bool withScript : {true, false}) {
    Game();
    // The switch has to be set between the first frame and ReachMenu, because the road with or
    // without the script is chosen after that frame.
    MyGameEntry::MyHotFix->EnableHotFix = withScript;
    Tracked watcher;
    std::vector<std::string> order;
    Subscribe<GameAssetsIsReadyEventArgs>(&watcher, [&] { order.push_back("assets"); });
    Subscribe<StartInitGameDataEventArgs>(&watcher, [&] { order.push_back("data"); });
    Game().ReachMenu();
    EXPECT_THAT(order, ElementsAre("assets", "data")) << withScript;
    EXPECT_EQ(MyGameEntry::MyHotFix->IsEnterHotFix, withScript);
    // The game ends before the watcher and the list go out of scope, so no handler outlives what
    // it writes to, and the next round starts a new game.
    QuitGame();
  }
}

TEST_F(Launch, TheLanguageComesFromTheSettingsThenTheSystemAndIsOtherwiseEnglish) {
  struct Case {
    const char* Locale;
    const char* Stored;
    Language Chosen;
    const char* StoredAfter;
    const char* Variant;
  };
  // A stored name that is no language, such as Klingon, yields to the system locale and stays in
  // the settings. French is treated differently: the result is English even on a Chinese system,
  // and the stored value is overwritten with it.
  for (const Case& c :
       {Case{"ja_JP", "", Language::English, "English", "en-us"},
        Case{"zh_CN", "", Language::ChineseSimplified, "", "zh-cn"},
        Case{"zh_CN", "Klingon", Language::ChineseSimplified, "Klingon", "zh-cn"},
        Case{"zh_CN", "French", Language::English, "English", "en-us"},
        Case{"en_US", "ChineseTraditional", Language::ChineseTraditional, "ChineseTraditional", "zh-tw"}}) {
    SCOPED_TRACE(fmt::format("{} with '{}'", c.Locale, c.Stored));
    // Each case takes two runs. The first only stores the language; the locale is an option of the
    // framework, so it is changed before the second run starts.
    Game();
    MyGameEntry::Setting->SetString("Setting.Language", c.Stored);
    QuitGame();
    Options.Framework.Locale = c.Locale;
    Game().ReachMenu();
    EXPECT_EQ(MyGameEntry::Localization->CurrentLanguage, c.Chosen);
    EXPECT_EQ(MyGameEntry::Setting->GetString("Setting.Language"), c.StoredAfter);
    EXPECT_EQ(MyGameEntry::Resource->CurrentVariant, c.Variant);
  }
}

TEST_F(Launch, StoredVolumesApplyButMutingAndPortraitDoNot) {
  Game();
  EXPECT_EQ(SoundExtension::GetVolume("Music"), 0.5f);
  SoundExtension::SetVolume("Sound", 0.25f);
  SoundExtension::Mute("Sound", true);
  // This is written to show that it does not last: the next run reports 3 again. The volume of
  // 0.25 does survive, while the mute set beside it is lost.
  MyGameEntry::Setting->SetInt("CurrentScreenOrientation", 1);
  QuitGame();

  Game();
  EXPECT_EQ(SoundExtension::GetVolume("Sound"), 0.25f);
  EXPECT_FALSE(SoundExtension::IsMuted("Sound"));
  EXPECT_EQ(MyGameEntry::Setting->GetInt("CurrentScreenOrientation"), 3);
}

TEST_F(Launch, ADamagedFileEndsInABoxThatNamesIt) {
  for (const char* asset : {"DataTables/Food.txt", "Localization/English/Dictionaries/Default.xml",
                            "Materials/Effect/Ice.mat", "AnimationSprites/Atlases.json"}) {
    SCOPED_TRACE(asset);
    Game();
    // Here `sound` means the intact bytes, kept so that the asset can be restored for the next
    // round.
    const std::string sound = Assets::Get().Read(asset);
    ReplaceAsset(asset, "\tnot\twhat it should be");
    // The box has to show the bare file name, such as Food.txt, while the log has to hold the path
    // as listed above. AwaitBox leaves the box open, so ExpectQuitBox finds the same one and
    // answers it.
    EXPECT_THAT(AwaitBox().Message, HasSubstr(std::filesystem::path(asset).filename()));
    ExpectQuitBox("The game cannot start", asset);
    QuitGame();
    ReplaceAsset(asset, sound);
    // ReplaceAsset calls Game() itself, so restoring the asset needs this second quit; otherwise
    // the next round would go on with that game.
    QuitGame();
  }
}

TEST_F(Launch, TheCacheAnswersByCharacterAndByTheDepthOption) {
  Game().ReachMenu();
  const AssetsConponent& cache = *MyGameEntry::MyAssets;
  const std::vector<SpritePtr>* walk = cache.GetAllObjectSpriteAsset("Ardun", "Walk");
  ASSERT_TRUE(walk);
  // Sprites are named from 1 while the list counts from 0, so sprite "2" is the element at 1.
  EXPECT_EQ(cache.GetObjectSpriteAsset("Ardun", "Walk", "2"), walk->at(1));
  EXPECT_TRUE(cache.GetAllObjectSpriteAsset("Sword_Effect", "SwordAttack_0_ForeGround"));
  EXPECT_FALSE(cache.GetObjectSpriteAsset("Ardun", "Juggle", "1"));
  EXPECT_FALSE(cache.GetTemplate("Assets/GameMain/Materials/Effect/Ice.mat"));

  EXPECT_EQ(cache.IceMat(), Assets::Get().Load<Material>("Materials/Effect/Ice.mat"));
  // The option is looked up when the material is asked for, so the same cache gives another
  // material at once, without a restart.
  MyGameEntry::MyGameData->MyData.EnableDepthEffect = true;
  EXPECT_EQ(cache.IceMat(), Assets::Get().Load<Material>("Materials/DepthEffect/DepthIce.mat"));
}

TEST_F(Launch, PanelsShowProgressAndGrowTheirDots) {
  Game().ReachMenu();
  Fire(ShowOrHidePreloadResourcesUIFormEventArgs{.Visable = true});
  Fire(PreloadResourcesProcessEventArgs{.NeedUpdateResourcesTotalCount = 39, .CurrentUpdatedResourcesTotalCount = 13});
  // 13 of 39 is 33.33 percent, shown with one decimal.
  EXPECT_EQ(TextOf("PreloadResources", "Percent"), "33.3 %");
  EXPECT_EQ(TextOf("PreloadResources", "Count"), "13 / 39");
  // The text is read before each step. Every 0.24 seconds adds a dot, and after three dots the tip
  // starts again with one.
  for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading."}) {
    EXPECT_EQ(TextOf("PreloadResources", "WaitTip"), text);
    Game().StepSeconds(0.24f);
  }

  // Both totals are zero here, and the share has to come out as 0.0 instead of the result of a
  // division by zero.
  Fire(UpdateResourcesProcessEventArgs{});
  EXPECT_EQ(TextOf("UpdateResources", "Percent"), "0.0 %");
  Fire(UpdateResourcesProcessEventArgs{.NeedUpdateResourcesTotalSize = 5242880,
                                       .CurrentUpdatedResourcesTotalSize = 1536});
  // Units step by 1024: 1536 bytes are 1.50 KB and 5242880 bytes are 5.00 MB. 1023 is the last
  // size still shown in bytes.
  EXPECT_EQ(TextOf("UpdateResources", "Size"), "1.50 KB/5.00 MB");
  EXPECT_EQ(UpdateResourcesUIForm::ReducedUnit(1023), "1023 Bytes");
  EXPECT_EQ(UpdateResourcesUIForm::ReducedUnit(1 << 30), "1.00 GB");
}

}  // namespace
}  // namespace qv
