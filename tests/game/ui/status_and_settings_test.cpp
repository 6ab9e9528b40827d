#include "drive/hero_control.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/slider.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/services/timer_component.h"
#include "game/shell/game_manager_component.h"
#include "game/title_fixture.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/ui/controls/input_panels.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/status/hero_status_main_ui_form.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

template <UIFormId Form>
class FormInPlay : public ProvingGround {
 protected:
  static SceneObject& Root() { return UIExtension::GetUIForm(Form)->Object(); }
  static SceneObject& Part(std::string_view path) { return FindNamed(Root(), path); }
  static bool Shows(std::string_view path) { return Part(path).IsActiveSelf(); }
  static std::string TextOf(std::string_view path) { return Part(path).template Get<Text>().Value; }
  static float FillOf(std::string_view path) { return Part(path).template Get<Image>().FillAmount(); }
};

class StatusPanel : public FormInPlay<UIFormId::HeroStatusMainUIForm> {
 protected:
  void SetUp() override {
    ProvingGround::SetUp();
    ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Setting"); }));
  }
};

TEST_F(StatusPanel, ALossDrainsBehindTheBarAndAGainFillsIt) {
  const int full = Hero().HpValue();
  Hero().SetHpOffset(-full / 2);
  StepSeconds(0.2f);
  EXPECT_EQ(TextOf("Health/Label"), fmt::format("{}/{}", Hero().CurrentHp(), full));
  EXPECT_NEAR(FillOf("Health/Fill"), 0.5f, 0.01f);
  EXPECT_NEAR(FillOf("Loss"), 0.8f, 0.05f);
  StepSeconds(0.4f);
  EXPECT_FALSE(Shows("Loss"));

  Hero().SetHpOffset(full);
  StepSeconds(0.2f);
  EXPECT_TRUE(Shows("Gain"));
  EXPECT_NEAR(FillOf("Health/Fill"), 0.7f, 0.05f);
  StepSeconds(0.4f);
  EXPECT_FALSE(Shows("Gain"));
  EXPECT_EQ(TextOf("Health/Label"), fmt::format("{0}/{0}", full));
}

TEST_F(StatusPanel, GoldCountsUp) {
  Fire(GoldValueChangedEventArgs{.OldValue = 0, .NewValue = 3000});
  StepSeconds(0.1f);
  EXPECT_NEAR(std::stoi(TextOf("Gold/Label")), 1000, 250);
  StepSeconds(0.3f);
  EXPECT_EQ(TextOf("Gold/Label"), "3000");
}

TEST_F(StatusPanel, TheBossBarFollowsOnlyTheLatestBoss) {
  Puppet& first = Puppet::Show({8, 1});
  constexpr int kBullKing = 20009;
  ObjectBaseEntity& second = Spawn(kBullKing, {12, 0});
  Fire(RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs{.Target = &first});
  Fire(RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs{.Target = &second});
  EXPECT_TRUE(Shows("Boss"));
  EXPECT_EQ(TextOf("Boss/Label"), Localize("BullKing"));
  second.DOnUpdateHpEvent(100, 75, 100);
  first.DOnUpdateHpEvent(100, 10, 100);
  EXPECT_FLOAT_EQ(FillOf("Boss/Fill"), 0.75f);

  Fire(RequestDisableEnemyInfoInHeroStatusMainUIFormEventArgs{});
  second.DOnUpdateHpEvent(75, 5, 100);
  EXPECT_FALSE(Shows("Boss"));
  EXPECT_FLOAT_EQ(FillOf("Boss/Fill"), 0.75f);
}

TEST_F(StatusPanel, TheVialAndAReadyStreamerAnswerTaps) {
  EventCounter<RequestDrinkBloodVialEventArgs> drinks;
  EventCounter<RequestPlaceStreamerEventArgs> streamers;
  Game().Tap("BloodVial");
  EXPECT_EQ(drinks.Count, 1);
  EXPECT_FALSE(Shows("Streamer"));

  constexpr int kFury = 3;
  Saved().AddStreamer(kFury);
  Saved().AddStreamer(kFury);
  Saved().MyData.CurrentStreamerID = kFury;
  Saved().UseStreamer(kFury);
  Fire(CurrentStreamerIDChangedEventArgs{});
  Step();
  EXPECT_TRUE(Shows("AttackStreamer"));
  EXPECT_GT(FillOf("Streamer/Cooling"), 0.9f);
  Game().Tap("Streamer");
  EXPECT_EQ(streamers.Count, 0);

  ASSERT_TRUE(StepUntil([] { return Saved().EnableStreamer(kFury); }));
  EXPECT_EQ(TextOf("Streamer/Seconds"), "");
  Game().Tap("Streamer");
  EXPECT_EQ(streamers.Count, 1);
}

TEST_F(StatusPanel, TheCompanionButtonAppearsOnceTheChosenCompanionIsEmployed) {
  Saved().SetCurrentPartner(PartnerType::SnowMan);
  Fire(RequestUpdateParnterCallStatusEventArgs{});
  ASSERT_FALSE(Shows("Partner"));
  Fire(RequestAddPartnerEventArgs{.Partner = PartnerType::SnowMan});
  EXPECT_TRUE(Shows("Partner"));
}

TEST_F(StatusPanel, ThePortalIsLockedUntilItIsCharged) {
  EXPECT_FALSE(Shows("Portal"));
  GameSceneSettingComponent& scene = *MyGameEntry::MyGameSceneSetting;
  constexpr int kForest = 3;
  scene.CurrentSceneID = kForest;
  scene.Portal = &Hero().Object();
  scene.TotalRedSoulCount = 20;
  for (const int souls : {0, 20}) {
    scene.RedSoulCount = souls;
    Fire(PortalProgressChangedEventArgs{});
    EXPECT_TRUE(Shows("Portal"));
    EXPECT_EQ(Shows("Portal/Lock"), souls == 0);
    EXPECT_EQ(FillOf("Portal/Fill"), souls == 0 ? 0 : 1);
  }
}

TEST_F(StatusPanel, SlidesAwayAndBack) {
  Fire(RequestMoveHeroStatusMainPanelEventArgs{.Status = false, .AnimationTime = true});
  StepSeconds(0.1f);
  EXPECT_NEAR(Part("Status").LocalPosition().y, 128, 30);
  StepSeconds(0.3f);
  EXPECT_FALSE(Game().CanTap("BloodVial"));
  Fire(RequestMoveHeroStatusMainPanelEventArgs{.Status = true, .AnimationTime = true});
  StepSeconds(0.4f);
  EXPECT_TRUE(Game().CanTap("BloodVial"));
}

TEST_F(StatusPanel, OffersOnlyTheMenusThatExist) {
  EXPECT_EQ(Game().CanTap("Map"), UIExtension::HasTemplate(UIFormId::MapUIForm));
  EXPECT_EQ(Game().CanTap("Option"), UIExtension::HasTemplate(UIFormId::OptionUIForm));
  EXPECT_FALSE(Game().CanTap("Debug"));
}

class Settings : public FormInPlay<UIFormId::SettingUIForm> {
 protected:
  void SetUp() override {
    ProvingGround::SetUp();
    Open();
  }
  void Open() {
    TapWhenOffered("Setting");
    ASSERT_TRUE(StepUntil([this] { return Game().CanTap("BackMain"); }));
  }
  void TapWhenOffered(std::string_view widget) {
    ASSERT_TRUE(StepUntil([&] { return Game().CanTap(widget); })) << widget;
    Game().Tap(widget);
  }
};

TEST_F(Settings, ClosingSavesOnlyAfterAChangeAndGivesTheControlsBack) {
  EventCounter<RequestSaveGameDataFileEventArgs> saves;
  EXPECT_FALSE(MyGameEntry::MyInput->EnableOutput);
  Game().Tap("Close");
  EXPECT_EQ(saves.Count, 0);
  EXPECT_TRUE(MyGameEntry::MyInput->EnableOutput);

  Open();
  EXPECT_TRUE(Shows("BattleWarn/Mark"));
  Game().Tap("BattleWarn");
  EXPECT_FALSE(Saved().EnableBattleWarnTip());
  EXPECT_FALSE(Shows("BattleWarn/Mark"));
  const int before = saves.Count;
  Game().Tap("Close");
  EXPECT_EQ(saves.Count, before + 1);
}

TEST_F(Settings, VolumesAndTheResolutionAreApplied) {
  Game().Tap("Music");
  EXPECT_THAT(SoundExtension::GetVolume("Music"), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.6f)));
  EXPECT_EQ(SoundExtension::GetVolume("Sound"), 1);
  Part("Music/Slider").Get<Slider>().SetValue(0.999f);
  EXPECT_EQ(TextOf("Music/Percent"), "99");

  EXPECT_TRUE(Shows("High/Mark"));
  Game().Tap("Low");
  EXPECT_EQ(MyGameEntry::MyUIFill->ScreenResolutionIndex(), 0);
  EXPECT_TRUE(StepUntil([] { return Shows("Low/Mark") && !Shows("High/Mark"); }, 50));
}

// A window never turns, so there the button is not offered and the controls' button takes the row; a screen that
// turns offers it, and it turns the screen.
TEST_F(Settings, TheScreenIsOfferedToFlipOnlyWhereItTurns) {
  EXPECT_FALSE(Game().CanTap("SetOrientation"));
  EXPECT_TRUE(Game().CanTap("SetInput"));
  Game().Tap("Close");
  Screen::Get().Turns = true;
  Open();
  ASSERT_TRUE(Game().CanTap("SetOrientation"));
  const ScreenOrientation before = Screen::Get().Orientation;
  Game().Tap("SetOrientation");
  EXPECT_NE(Screen::Get().Orientation, before);
  Screen::Get().Turns = false;
}

TEST_F(Settings, ALanguageSwitchRestartsWithTheProgressKept) {
  Saved().MyData.CurrentBloodVialSurplus = 7;
  EventCounter<RequestSaveGameDataFileEventArgs> saves;
  Game().Tap("ChineseTraditional");
  TapWhenOffered("Confirm");
  Game().ReachMenu();
  EXPECT_GE(saves.Count, 1);
  EXPECT_EQ(MyGameEntry::Localization->CurrentLanguage, Language::ChineseTraditional);
  EXPECT_EQ(Saved().CurrentBloodVialSurplus(), 7);
}

TEST_F(Settings, LeadsBackToTheTitleAndPlayGoesOn) {
  Game().Tap("BackMain");
  Game().ReachMenu();
  Game().ChangeScene(kSceneId);
  EXPECT_TRUE(StepUntil([this] { return Game().CanTap("Setting"); }, 100));
}

TEST(PlayTime, ReadsLikeAClock) {
  EXPECT_EQ(TimerComponent::GetTimeFormat(59.9f), "0:00:59");
  EXPECT_EQ(TimerComponent::GetTimeFormat(3725), "1:02:05");
}

TEST_F(TitleScreenTest, TheNoticeButtonShowsTheNotice) {
  ReachTitle();
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyGameManager->GetCurrentNoticeData() != nullptr; }));
  Game().Tap("Notice");
  ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Close"); }));
  EXPECT_THAT(TextOf(UIFormId::NoticeUIForm, "Message"), testing::StartsWith("Welcome to Quorvane.\n\n"));
  Game().Tap("Close");
  EXPECT_FALSE(Game().HasForm("NoticeUIForm"));
}

// The purse, the soul balls, the ammunition and the vial at the most that play brings them to: every figure on the HUD
// shows whole, in every language and at every shape of screen, as the gold count always did.
class HudFigures : public EveryLanguageTest {};

TEST_F(HudFigures, EveryCountShowsItsWholeFigureAtItsMost) {
  constexpr int kMost = 2'000'000'000;
  InEveryLanguage({{1280, 720}, {720, 1280}, {2400, 1080}}, [this] {
    GameDataComponent& saved = *MyGameEntry::MyGameData;
    Fire(AddGoldValueEventArgs{.GoldValue = kMost});
    for (int level = 0; level < 20; ++level) {
      for (const HeroWeaponsType weapon : GameDataComponent::HeroAmmunitionSet) {
        Fire(ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs{.Weapon = weapon});
      }
      Fire(RequestUpgradeHeroBloodVialCapacityLevelEventArgs{});
    }
    Fire(AddGoldValueEventArgs{.GoldValue = kMost - saved.GoldValue()});
    Fire(AddDiamondValueEventArgs{.DiamondValue = kMost});
    for (const BattleSoulBallType kind :
         {BattleSoulBallType::Violent, BattleSoulBallType::Guard, BattleSoulBallType::FistFight}) {
      Fire(RequestSetSoulBallCountEventArgs{.SoulBall = kind, .SoulBallCount = saved.MaxHasSoulBallCount(kind)});
    }
    GiveHero(HeroWeaponsType::Pistol);
    Game().StepSeconds(4);
    const SceneObject& hud = UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm)->Object();
    EXPECT_EQ(FindNamed(hud, "Menus/Gold/Label").Get<Text>().Value, "2000000000");
    EXPECT_EQ(FindNamed(hud, "Menus/Diamond/Label").Get<Text>().Value, "2000000000");
    for (Text* text : hud.FindAllInChildren<Text>()) {
      if (text->IsActive()) {
        EXPECT_FALSE(text->Overflows()) << text->Object().Path() << ": " << text->Value;
      }
    }
  });
}

// The player lays the controls out at the top of one screen: the stick in the top left corner, the use button in the
// top right one, over the settings, and the jump at the top middle; the layout is saved. On the same screen and on
// each of the others, every control shows whole and clear of the status display's buttons.
class ControlLayouts : public GameTest {
 protected:
  static SceneObject& Panel(std::string_view name) {
    return FindNamed(UIExtension::GetUIForm(UIFormId::PlayerInputMainUIForm)->Object(), name);
  }
};

TEST_F(ControlLayouts, EveryControlLaidOutOnOneScreenShowsWholeAndClearOfTheButtonsOnEvery) {
  constexpr float kPixel = 0.5f;
  const std::vector<IVec2> sizes{{1280, 720}, {720, 1280}, {2400, 1080}};
  const std::vector<std::pair<std::string_view, int>> panels{{"Stick", 0}, {"Function", 1}, {"Skill", 2}, {"Defend", 3},
                                                             {"Roll", 4},  {"Leg", 5},      {"Punch", 6}, {"Jump", 7}};
  for (const IVec2& saved : sizes) {
    const TempFolder folder;
    Options.Engine.DataFolder = folder.Path();
    Options.Engine.WindowSize = saved;
    Game().Enter();
    Step(30);
    // In the units of the screen's canvas.
    const Vec2 screen(Screen::Get().Size());
    for (const auto& [name, index, corner] :
         {std::tuple{"Stick", 0, Vec2(0, screen.y)}, std::tuple{"Function", 1, screen},
          std::tuple{"Jump", 7, Vec2(screen.x / 2, screen.y)}}) {
      SceneObject& panel = Panel(name);
      panel.SetPosition(corner);
      MyGameEntry::MyGameData->SetInputPanelData(index, panel.LocalPosition());
    }
    Fire(RequestSaveGameDataFileEventArgs{});
    Step(5);
    QuitGame();
    for (const IVec2& loaded : sizes) {
      SCOPED_TRACE(fmt::format("saved at {}x{}, loaded at {}x{}", saved.x, saved.y, loaded.x, loaded.y));
      Options.Engine.WindowSize = loaded;
      Game().Enter();
      Step(30);
      const Rect window{{-kPixel, -kPixel}, Vec2(Screen::Get().Size()) + Vec2(kPixel)};
      const std::vector<Rect> buttons = HudButtonAreas();
      EXPECT_FALSE(buttons.empty());
      for (const auto& [name, index] : panels) {
        const Rect area = Panel(name).Get<RectTransform>().WorldBounds();
        const std::string where = fmt::format("{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", name, area.Min.x,
                                              area.Min.y, area.Max.x, area.Max.y);
        EXPECT_TRUE(window.Contains(area.Min) && window.Contains(area.Max)) << where;
        const Rect inner = area.Grown(Vec2(-kPixel));
        for (const Rect& button : buttons) {
          EXPECT_FALSE(button.Overlaps(inner))
              << where << " covers a button from (" << button.Min.x << ", " << button.Min.y << ")";
        }
      }
      QuitGame();
    }
  }
}

}  // namespace
}  // namespace qv
