#include "drive/hero_control.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/services/camera/camera_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/services/timer_component.h"
#include "game/shell/game_manager_component.h"
#include "game/title_fixture.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/ui/controls/input_panels.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/overlays/direction_tip_ui_form.h"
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
  static constexpr float kPixel = 0.5f;
  static constexpr std::array<std::string_view, 8> kPanels{"Stick", "Function", "Skill", "Defend",
                                                           "Roll",  "Leg",      "Punch", "Jump"};

  static SceneObject& Form(UIFormId form) { return UIExtension::GetUIForm(form)->Object(); }
  static SceneObject& Panel(std::string_view name) { return FindNamed(Form(UIFormId::PlayerInputMainUIForm), name); }
  static Rect AreaOf(const SceneObject& object) { return object.Get<RectTransform>().WorldBounds(); }
  static std::string Where(std::string_view name, const Rect& area) {
    return fmt::format("{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", name, area.Min.x, area.Min.y, area.Max.x,
                       area.Max.y);
  }
  // What the status display shows, in view, found afresh: whatever draws or takes a finger.
  static std::vector<std::pair<std::string, Rect>> HudParts() {
    std::vector<std::pair<std::string, Rect>> parts;
    const SceneObject& status = FindNamed(Form(UIFormId::HeroStatusMainUIForm), "Status");
    for (const RectTransform* frame : status.FindAllInChildren<RectTransform>()) {
      const SceneObject& part = frame->Object();
      if (part.IsActiveInHierarchy() && (part.Find<Graphic>() || part.Find<Button>())) {
        parts.emplace_back(part.Path(), frame->WorldBounds());
      }
    }
    return parts;
  }
  static void ExpectSamePlaces(const std::vector<Vec2>& shown, const std::vector<Vec2>& expected,
                               std::string_view what) {
    for (size_t i = 0; i < kPanels.size(); ++i) {
      EXPECT_LT(Distance(shown[i], expected[i]), kPixel)
          << kPanels[i] << " at (" << shown[i].x << ", " << shown[i].y << "): " << what;
    }
  }
  static std::vector<Vec2> Places(UIFormId form) {
    std::vector<Vec2> places;
    for (std::string_view name : kPanels) places.push_back(AreaOf(FindNamed(Form(form), name)).Center());
    return places;
  }

  // Each of the form's controls lies whole on the screen, takes a tap at its centre when it is shown, and covers
  // neither another one nor anything in `others`.
  static void ExpectReachableAndApart(UIFormId form, const std::vector<std::pair<std::string, Rect>>& others) {
    const Rect window = Screen::Get().SafeArea().Grown(Vec2(kPixel));
    std::vector<Rect> areas;
    for (std::string_view name : kPanels) {
      const SceneObject& panel = FindNamed(Form(form), name);
      const Rect area = AreaOf(panel);
      const std::string where = Where(name, area);
      EXPECT_TRUE(window.Contains(area.Min) && window.Contains(area.Max)) << where;
      // One that the hero has no use for yet is hidden, and keeps its place.
      if (panel.IsActiveInHierarchy()) {
        const SceneObject* hit = Ui::Get().ObjectAt(area.Center());
        while (hit && hit != &panel) hit = hit->Parent();
        EXPECT_EQ(hit, &panel) << where << " does not take a tap at its centre";
      }
      const Rect inner = area.Grown(Vec2(-kPixel));
      for (size_t other = 0; other < areas.size(); ++other) {
        EXPECT_FALSE(areas[other].Overlaps(inner)) << where << " covers " << kPanels[other];
      }
      for (const auto& [what, other] : others) {
        EXPECT_FALSE(other.Overlaps(inner)) << where << " covers " << what;
      }
      areas.push_back(area);
    }
  }

  void OpenEditor() {
    Game().Tap("Setting");
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::SettingUIForm); }, 200));
    Step(20);
    Game().Tap("SetInput");
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::SetInputPanelUIForm); }, 200));
    Step(20);
  }
  void CloseEditor() {
    Game().Tap("Close");
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::PlayerInputMainUIForm); }, 200));
    Step(20);
  }
  // From where a finger takes the control, to a point in window pixels.
  void Drag(std::string_view name, Vec2 to) {
    const std::optional<FoundWidget> found = Ui::Get().FindWidget(name);
    ASSERT_TRUE(found && found->Reachable) << name;
    const Vec2 from = found->WindowPoint;
    Game().Touch(0, PointerPhase::Down, from);
    Step();
    for (int i = 1; i <= 3; ++i) {
      Game().Touch(0, PointerPhase::Move, Lerp(from, to, i / 3.f));
      Step();
    }
    Game().Touch(0, PointerPhase::Up, to);
    Step(2);
  }
  // The editor's toolbar and its close button: no control may lie under them.
  static std::vector<std::pair<std::string, Rect>> Toolbar() {
    const SceneObject& form = Form(UIFormId::SetInputPanelUIForm);
    return {{"the toolbar", AreaOf(FindNamed(form, "Toolbar"))},
            {"the close button", AreaOf(FindNamed(form, "Close"))}};
  }
};

TEST_F(ControlLayouts, EveryControlLaidOutOnOneScreenShowsWholeAndClearOfTheButtonsOnEvery) {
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
      std::vector<Rect> buttons;
      for (const Button* button : Form(UIFormId::HeroStatusMainUIForm).FindAllInChildren<Button>()) {
        if (button->Object().IsActiveInHierarchy()) buttons.push_back(AreaOf(button->Object()));
      }
      EXPECT_FALSE(buttons.empty());
      for (const auto& [name, index] : panels) {
        const Rect area = Panel(name).Get<RectTransform>().WorldBounds();
        const std::string where = Where(name, area);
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

// Every control dropped in the editor at a grid of points over three screens: each time all lie whole on the screen,
// apart, off the toolbar and where a finger can take them; the editor shows the saved layout again as it was. Then
// played on three other screens: each is where the editor there shows it, apart, off the status display and takes a
// tap at its centre.
TEST_F(ControlLayouts, EveryControlDroppedAnywhereStaysReachableAndApartInTheEditorAndInPlayOnEveryScreen) {
  const std::vector<IVec2> editedOn{{1280, 720}, {720, 1280}, {2400, 1080}};
  const std::vector<IVec2> playedOn{{600, 1400}, {1600, 1200}, {2960, 1440}};
  for (const IVec2& edited : editedOn) {
    const Vec2 size(edited);
    std::vector<Vec2> grid;
    for (const float x : {1.f, size.x / 3, size.x * 2 / 3, size.x - 1}) {
      for (const float y : {1.f, size.y / 2, size.y - 1}) grid.emplace_back(x, y);
    }
    // Each control to a point of its own, twice; then all of them to the same corner.
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(fmt::format("laid out at {}x{}, round {}", edited.x, edited.y, round));
      const TempFolder folder;
      Options.Engine.DataFolder = folder.Path();
      Options.Engine.WindowSize = edited;
      Game().Enter();
      Step(30);
      OpenEditor();
      // What play keeps free for the toolbar holds all of it.
      const Rect area = AreaOf(FindNamed(Form(UIFormId::SetInputPanelUIForm), "MainPanel"));
      const float pixels =
          area.Size().x / FindNamed(Form(UIFormId::SetInputPanelUIForm), "MainPanel").Get<RectTransform>().Width();
      const Vec2 topMiddle(area.Center().x, area.Max.y);
      const Rect kept =
          Rect{topMiddle + kLayoutToolbar.Min * pixels, topMiddle + kLayoutToolbar.Max * pixels}.Grown(Vec2(kPixel));
      for (const auto& [what, part] : Toolbar()) {
        EXPECT_TRUE(kept.Contains(part.Min) && kept.Contains(part.Max)) << Where(what, part);
      }
      const std::vector<Vec2> opened = Places(UIFormId::SetInputPanelUIForm);
      for (size_t i = 0; i < kPanels.size(); ++i) {
        Drag(kPanels[i], round < 2 ? grid[(i + round * 5) % grid.size()] : Vec2(size.x - 1, 0));
        ExpectReachableAndApart(UIFormId::SetInputPanelUIForm, Toolbar());
      }
      const std::vector<Vec2> dropped = Places(UIFormId::SetInputPanelUIForm);
      for (size_t i = 0; i < kPanels.size(); ++i) {
        EXPECT_GT(Distance(dropped[i], opened[i]), 1) << kPanels[i] << " was not moved";
      }
      Game().Tap("Save");
      Step();
      CloseEditor();
      ExpectReachableAndApart(UIFormId::PlayerInputMainUIForm, HudParts());
      ExpectSamePlaces(Places(UIFormId::PlayerInputMainUIForm), dropped, "play puts them where they were dropped");
      OpenEditor();
      ExpectSamePlaces(Places(UIFormId::SetInputPanelUIForm), dropped, "the editor shows them where it left them");
      CloseEditor();
      QuitGame();
      for (const IVec2& played : playedOn) {
        SCOPED_TRACE(fmt::format("played at {}x{}", played.x, played.y));
        Options.Engine.WindowSize = played;
        Game().Enter();
        Step(30);
        ExpectReachableAndApart(UIFormId::PlayerInputMainUIForm, HudParts());
        const std::vector<Vec2> inPlay = Places(UIFormId::PlayerInputMainUIForm);
        OpenEditor();
        ExpectReachableAndApart(UIFormId::SetInputPanelUIForm, Toolbar());
        ExpectSamePlaces(Places(UIFormId::SetInputPanelUIForm), inPlay, "the editor shows them where play puts them");
        CloseEditor();
        QuitGame();
      }
    }
  }
}

// The layout of the report that a touch player lost the use button to: O, J and I dragged into a column at the right
// edge of 1280x720. Each shows in play where the editor left it, apart, and takes a finger, there and at 2400x1080.
TEST_F(ControlLayouts, TheUseButtonThatWasLostUnderPunchTakesAFingerOnEveryScreen) {
  Options.Seed = 2;
  Options.Engine.WindowSize = {1280, 720};
  Game().Enter();
  Step(30);
  OpenEditor();
  for (const auto& [name, from, to] :
       {std::tuple{"Function", Vec2(1203, 428), Vec2(1279, 0)}, std::tuple{"Punch", Vec2(1083, 650), Vec2(1279, 200)},
        std::tuple{"Roll", Vec2(1203, 540), Vec2(1279, 360)}}) {
    ASSERT_EQ(Ui::Get().ObjectAt({from.x, 720 - from.y}), &FindNamed(Form(UIFormId::SetInputPanelUIForm), name));
    Game().Touch(0, PointerPhase::Down, from);
    Step();
    Game().Touch(0, PointerPhase::Move, to);
    Step();
    Game().Touch(0, PointerPhase::Up, to);
    Step(2);
  }
  const std::vector<Vec2> dropped = Places(UIFormId::SetInputPanelUIForm);
  Game().Tap("Save");
  Step();
  CloseEditor();
  ExpectSamePlaces(Places(UIFormId::PlayerInputMainUIForm), dropped, "play puts them where the editor showed them");
  for (const IVec2& size : {IVec2(1280, 720), IVec2(2400, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    QuitGame();
    Options.Engine.WindowSize = size;
    Game().Enter();
    Step(30);
    for (const char* name : {"Function", "Punch", "Roll", "Jump", "Defend", "Stick"}) {
      EXPECT_TRUE(Game().CanTap(name)) << name;
    }
    ExpectReachableAndApart(UIFormId::PlayerInputMainUIForm, HudParts());
  }
}

// Controls laid out clear of everything near each corner and the left and right edges of 1280x720 keep, on the other
// screens, their distance in layout units from their own corners, or from the corner across the middle for one laid
// out wholly past it.
TEST_F(ControlLayouts, EachKeepsItsPlaceFromItsOwnCornerOnEveryScreen) {
  Options.Engine.WindowSize = {1280, 720};
  Game().Enter();
  Step(30);
  OpenEditor();
  const std::vector<std::pair<std::string_view, Vec2>> drops{
      {"Stick", {150, 580}}, {"Jump", {1220, 660}}, {"Function", {60, 380}}, {"Defend", {1220, 420}},
      {"Roll", {700, 660}},  {"Leg", {1100, 660}},  {"Punch", {1220, 540}},  {"Skill", {560, 660}}};
  for (const auto& [name, to] : drops) Drag(name, to);
  Game().Tap("Save");
  Step();
  CloseEditor();
  // From the corner of the area that was nearest to each where it was laid out, in layout units.
  std::vector<Vec2> corners;
  const auto fromCorners = [&corners] {
    const RectTransform& area = FindNamed(Form(UIFormId::PlayerInputMainUIForm), "MainPanel").Get<RectTransform>();
    const Rect bounds = area.WorldBounds();
    const float pixels = bounds.Size().x / area.Width();
    std::vector<Vec2> offsets;
    for (size_t i = 0; i < kPanels.size(); ++i) {
      const Rect panel = AreaOf(Panel(kPanels[i]));
      const Vec2 offset = (panel.Center() - bounds.Min) / pixels;
      if (corners.size() < kPanels.size()) {
        // Its own, unless all of it lies across the middle from there.
        Vec2 corner = i == 0 ? Vec2(0, 0) : Vec2(1, 0);
        for (int axis = 0; axis < 2; ++axis) {
          const float middle = bounds.Center()[axis];
          if (corner[axis] > 0.5f ? panel.Max[axis] <= middle : panel.Min[axis] >= middle)
            corner[axis] = 1 - corner[axis];
        }
        corners.push_back(corner);
      }
      offsets.push_back(offset - corners[i] * area.Size());
    }
    return offsets;
  };
  const std::vector<Vec2> saved = fromCorners();
  for (const IVec2& size : {IVec2(2400, 1080), IVec2(720, 1280), IVec2(1600, 1200)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    QuitGame();
    Options.Engine.WindowSize = size;
    Game().Enter();
    Step(30);
    ExpectSamePlaces(fromCorners(), saved, "from its own corner");
    ExpectReachableAndApart(UIFormId::PlayerInputMainUIForm, HudParts());
  }
}

// Layouts with the controls enlarged, and one with the stick dropped in the middle, made on three screens and played on
// four others: every control keeps to its own corner's side of the screen's middle (the stick's is the bottom left, the
// buttons' the bottom right) unless the layout put all of it across the middle.
TEST_F(ControlLayouts, EveryControlKeepsToItsOwnCornersSideOnEveryShape) {
  for (const IVec2& saved : {IVec2(1100, 900), IVec2(1280, 720), IVec2(720, 1280)}) {
    const TempFolder folder;
    Options.Engine.DataFolder = folder.Path();
    Options.Engine.WindowSize = saved;
    Game().Enter();
    Step(30);
    OpenEditor();
    for (const char* slider : {"ButtonSize/Slider", "StickSize/Slider"}) {
      FindNamed(Form(UIFormId::SetInputPanelUIForm), slider).Get<Slider>().SetValue(1);
      Step(3);
    }
    if (saved == IVec2(1100, 900)) Drag("Stick", {698, 698});
    Game().Tap("Save");
    Step();
    CloseEditor();
    // On each axis: 0 where it keeps to the low side, 1 to the high one.
    std::vector<Vec2> sides;
    const Rect laidOut = Screen::Get().SafeArea();
    for (size_t i = 0; i < kPanels.size(); ++i) {
      const Rect area = AreaOf(Panel(kPanels[i]));
      const Vec2 own = i == 0 ? Vec2(0, 0) : Vec2(1, 0);
      Vec2 side = own;
      for (int axis = 0; axis < 2; ++axis) {
        const float middle = laidOut.Center()[axis];
        if (own[axis] > 0.5f ? area.Max[axis] <= middle : area.Min[axis] >= middle) side[axis] = 1 - own[axis];
      }
      sides.push_back(side);
    }
    QuitGame();
    for (const IVec2& played : {IVec2(600, 1400), IVec2(1000, 1000), IVec2(1280, 720), IVec2(2400, 1080)}) {
      SCOPED_TRACE(fmt::format("laid out at {}x{}, played at {}x{}", saved.x, saved.y, played.x, played.y));
      Options.Engine.WindowSize = played;
      Game().Enter();
      Step(30);
      const Vec2 middle = Screen::Get().SafeArea().Center();
      for (size_t i = 0; i < kPanels.size(); ++i) {
        const Rect area = AreaOf(Panel(kPanels[i]));
        for (int axis = 0; axis < 2; ++axis) {
          const bool across = sides[i][axis] > 0.5f ? area.Max[axis] <= middle[axis] : area.Min[axis] >= middle[axis];
          EXPECT_FALSE(across) << Where(kPanels[i], area) << " has crossed the middle "
                               << (axis ? "upwards" : "sideways");
        }
      }
      ExpectReachableAndApart(UIFormId::PlayerInputMainUIForm, HudParts());
      QuitGame();
    }
  }
}

// Every window that keeps the status display in view leaves its top row (the health, the purse and the menu buttons)
// clear and lies whole on the screen; every window that moves the controls away moves all of them out of view, even
// one laid out at the top of the screen; on every shape.
TEST_F(ControlLayouts, WindowsLeaveTheStatusBarClearAndTakeTheControlsWhollyOutOfView) {
  for (const IVec2& size : {IVec2(2400, 1080), IVec2(1280, 720), IVec2(720, 1280), IVec2(600, 1400)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    const TempFolder folder;
    Options.Engine.DataFolder = folder.Path();
    Options.Engine.WindowSize = size;
    Game().Enter();
    Step(30);
    SceneObject& jump = Panel("Jump");
    jump.SetPosition(Vec2(Screen::Get().Size()) * Vec2(0.75f, 0.9f));
    MyGameEntry::MyGameData->SetInputPanelData(7, jump.LocalPosition());
    Fire(RequestUpdateInputPanelPositionEventArgs{});
    Step(5);
    std::vector<std::pair<std::string, Rect>> topRow;
    for (const auto& [path, area] : HudParts()) {
      if (path.find("/Menus") != std::string::npos || path.find("/Health") != std::string::npos) {
        topRow.emplace_back(path, area);
      }
    }
    ASSERT_FALSE(topRow.empty());
    int kept = 0, moved = 0;
    for (const UIFormId form : EnumValues<UIFormId>()) {
      if (!IsWindow(form) || !UIExtension::HasTemplate(form) || form == UIFormId::HeroSoulBallInfoUIForm) continue;
      SCOPED_TRACE(EnumName(form));
      UIExtension::OpenUIForm(form);
      ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }, 200));
      Step(40);
      const SceneObject& shown = Form(form);
      if (MenuOverlay::KeepsStatusInView(form)) {
        const Rect screen = Rect{{0, 0}, Vec2(Screen::Get().Size())}.Grown(Vec2(kPixel));
        for (const RectTransform* frame : FindNamed(shown, "Window").FindAllInChildren<RectTransform>()) {
          if (!frame->Object().IsActiveInHierarchy() || !frame->Object().Find<Graphic>()) continue;
          const Rect area = frame->WorldBounds();
          // The frame, its plate and its ✕; what scrolls inside it may run under its mask.
          const bool isFrame = frame->Object().Name == "Window" || frame->Object().Parent()->Name == "Window";
          EXPECT_TRUE(!isFrame || (screen.Contains(area.Min) && screen.Contains(area.Max)))
              << Where(frame->Object().Path(), area);
          for (const auto& [what, part] : topRow) {
            EXPECT_FALSE(part.Overlaps(area.Grown(Vec2(-kPixel))))
                << Where(frame->Object().Path(), area) << " covers " << what;
          }
        }
        ++kept;
      }
      // The layout editor closes them instead.
      if (UIExtension::HasUIForm(UIFormId::PlayerInputMainUIForm) && Panel("Controls").LocalPosition() != Vec2(0)) {
        for (std::string_view name : kPanels) {
          EXPECT_LE(AreaOf(Panel(name)).Max.y, 0) << name << " is still in view";
        }
        ++moved;
      }
      UIExtension::CloseUIForm(*UIExtension::GetUIForm(form));
      ASSERT_TRUE(StepUntil([form] { return !UIExtension::HasUIForm(form); }, 200));
      Step(40);
    }
    EXPECT_GE(kept, 4);
    EXPECT_GE(moved, 4);
    QuitGame();
  }
}

// The portal's arrow and its distance lie off every control, whichever way they point, on every shape.
TEST_F(ControlLayouts, TheArrowAndItsDistanceLieOffTheControls) {
  for (const IVec2& size : {IVec2(2400, 1080), IVec2(1280, 720), IVec2(720, 1280), IVec2(600, 1400)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Options.Engine.WindowSize = size;
    Game().Enter();
    Step(180);
    SceneObject& target = SceneObject::Create("Target");
    UIExtension::OpenUIForm(UIFormId::DirectionTipUIForm, DirectionTipUIFormData{&target, 100});
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::DirectionTipUIForm); }, 200));
    const SceneObject& tip = Form(UIFormId::DirectionTipUIForm);
    for (int way = 0; way < 32; ++way) {
      const float angle = way * 2 * kPi / 32;
      target.SetPosition(MyGameEntry::MyCamera->MainCamera().Object().Position() +
                         Vec2(std::cos(angle), std::sin(angle)) * 40.f);
      Step(2);
      const Rect arrow = AreaOf(FindNamed(tip, "Arrow")).Including(AreaOf(FindNamed(tip, "Distance")));
      for (std::string_view name : kPanels) {
        const SceneObject& panel = Panel(name);
        if (!panel.IsActiveInHierarchy()) continue;
        EXPECT_FALSE(AreaOf(panel).Grown(Vec2(-kPixel)).Overlaps(arrow))
            << Where(name, AreaOf(panel)) << " at " << way * 360 / 32 << " degrees";
      }
    }
    target.Destroy();
    QuitGame();
  }
}

}  // namespace
}  // namespace qv
