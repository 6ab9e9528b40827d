/*
 * Plays the menus as a player would, with taps and touches, and checks what the forms show, which
 * events they fire and what ends up in the save. A test opens a form by its button, or directly
 * with its data, lets frames pass with Step or StepSeconds, and reads the live scene. The game
 * speed, the data tables and the save are shared by the whole running game, so the order of
 * opening, changing and closing matters. The fixtures add helpers for the map and for dragging
 * controls.
 */
#include "engine/ui/controls/slider.h"
#include "game/events/camera_events.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/events/ui_events.h"
#include "game/savedata/new_game.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "game/ui/menus/option_ui_form.h"
#include "game/ui/overlays/developer_ui_form_data.h"
#include "game/world/map/map_component.h"
#include "menu_fixture.h"

namespace qv {
namespace {

using enum UIFormId;

class Menus : public MenuTest {};

// What each menu does to the game behind it, in a level and in the village: closing it gives back the speed that play
// had before.
TEST_F(Menus, PauseOnlyOutsideTheVillageAndGiveBackInputAndTheSpeedBefore) {
  struct Case {
    const char* Button;
    UIFormId Form;
    const char* CloseButton;
    // True means that the hero must get no input while the form is open; after closing, input is
    // expected back whatever this says.
    bool TakesInput;
  };
  const Case menus[] = {
      {"Option", OptionUIForm, "Close", true},
      {"Map", MapUIForm, "Close", true},
      {"Properties", HeroBattlePropertyUIForm, "Close", true},
  };
  for (const int scene : {kSceneId, kVillage}) {
    // Only the second round changes the scene; the first runs in the one where the fixture has
    // left the game.
    if (scene == kVillage) Game().ChangeScene(kVillage);
    for (const Case& menu : menus) {
      // Half speed rather than 1, so that a menu which merely set the normal speed on closing
      // would fail. In a level the speed goes 0.5, 0, 0.5; in the village it stays at 0.5
      // throughout.
      MyGameEntry::Base->SetGameSpeed(0.5f);
      OpenByTap(menu.Button, menu.Form);
      EXPECT_EQ(GameSpeed(), scene == kVillage ? 0.5f : 0) << menu.Button;
      EXPECT_EQ(InputReachesHero(), !menu.TakesInput) << menu.Button;
      TapToClose(menu.CloseButton, menu.Form);
      EXPECT_EQ(GameSpeed(), 0.5f) << menu.Button;
      EXPECT_TRUE(InputReachesHero()) << menu.Button;
      EXPECT_TRUE(Game().CanTap("Setting")) << menu.Button;
    }
  }
}

// Each menu takes its steps over play in one order, the blur first, and undoes them in the same order; the map does its
// own work around them: it switches its cameras on before the blur and resets their size after it.
TEST_F(Menus, EachMenuTakesItsStepsOverPlayInTheirOrderAndTheMapResetsItsViewAfterTheBlur) {
  // Declared before the listener, and so destroyed after it: the callbacks hold this list by
  // reference.
  std::vector<std::string> heard;
  Tracked listener;
  // The empty type_identity argument only carries the event's type, from which E is deduced. The
  // text is captured as a pointer, which is sound for the literals passed here.
  const auto note = [&listener, &heard]<class E>(std::type_identity<E>, const char* line) {
    Subscribe<E>(&listener, [&heard, line] { heard.emplace_back(line); });
  };
  note(std::type_identity<RequestEnableMapCameraEventArgs>{}, "cameras on");
  note(std::type_identity<RequestDisableMapCameraEventArgs>{}, "cameras off");
  note(std::type_identity<RequestEnableDepthOfFieldEffectEventArgs>{}, "blur");
  note(std::type_identity<RequestDisableDepthOfFieldEffectEventArgs>{}, "sharp");
  note(std::type_identity<RequestResetMapCameraSizeEventArgs>{}, "view reset");
  note(std::type_identity<RequestUpdateMiniObjectSizeByMapCameraEventArgs>{}, "markers sized");
  note(std::type_identity<RequestResetMiniObjectSizeEventArgs>{}, "markers back");
  // The next three events carry a flag that decides the line, so they need callbacks that read the
  // event, which those made by note do not.
  Subscribe<RequestSetPlayerInputStatusEventArgs>(&listener,
                                                  [&heard](const RequestSetPlayerInputStatusEventArgs& input) {
                                                    heard.emplace_back(input.IsEnabled ? "input on" : "input off");
                                                  });
  Subscribe<RequestMoveHeroStatusMainPanelEventArgs>(&listener,
                                                     [&heard](const RequestMoveHeroStatusMainPanelEventArgs& move) {
                                                       heard.emplace_back(move.Status ? "status back" : "status away");
                                                     });
  Subscribe<RequestMovePlayerInputMainPanelEventArgs>(
      &listener, [&heard](const RequestMovePlayerInputMainPanelEventArgs& move) {
        heard.emplace_back(move.Status ? "controls back" : "controls away");
      });
  using testing::ElementsAre;
  // Whole sequences, compared as vectors: an event too many, one missing or two swapped fails the
  // test.
  const struct {
    const char* Button;
    UIFormId Form;
    std::vector<std::string> Open, Close;
  } menus[] = {
      // It keeps the status bar, and sends away the controls that it would cover.
      {"Option", OptionUIForm, {"input off", "controls away"}, {"input on", "controls back"}},
      {"Properties",
       HeroBattlePropertyUIForm,
       {"blur", "input off", "status away", "controls away"},
       {"sharp", "input on", "status back", "controls back"}},
      {"Map",
       MapUIForm,
       {"cameras on", "blur", "view reset", "input off", "status away", "controls away", "markers sized"},
       {"cameras off", "sharp", "input on", "status back", "controls back", "markers back"}},
  };
  for (const auto& menu : menus) {
    // Forgets what was heard before this menu, so that the list starts with its opening.
    heard.clear();
    OpenByTap(menu.Button, menu.Form);
    EXPECT_EQ(heard, menu.Open) << menu.Button;
    // Cleared again while the form is open, so that the closing events are compared on their own.
    heard.clear();
    TapToClose("Close", menu.Form);
    EXPECT_EQ(heard, menu.Close) << menu.Button;
  }
}

TEST_F(Menus, TheSheetReadsTheHeroAndHisGear) {
  Fire(RequestAddHeroWeaponEventArgs{.Weapon = HeroWeaponsType::Hammer});
  Fire(RequestSetHeroWeaponEventArgs{.Weapon = HeroWeaponsType::Hammer});
  Step(5);
  OpenByTap("Option", OptionUIForm);
  const auto text = [](std::string_view path) { return TextOf(OptionUIForm, path); };
  // The expected texts use the full-width colon, which an ASCII one would not match. The total is
  // the sum of the other two columns: 200 of the hero's own and 30 from the gear make 230.
  EXPECT_EQ(text("Base/Hp"), "Health：200");
  EXPECT_EQ(text("Gear/Hp"), "Health：30");
  EXPECT_EQ(text("Gear/Attack"), "Attack：10");
  EXPECT_EQ(text("Total/Hp"), "Health：230");
  EXPECT_EQ(text("SoulBall/Defend"), "Defence：0%");
  EXPECT_EQ(text("WeaponCard/Name"), "War Hammer");
  EXPECT_TRUE(Shows(OptionUIForm, "WeaponCard/Icons/Hammer"));
  EXPECT_FALSE(Shows(OptionUIForm, "WeaponCard/Icons/GongFu"));
  EXPECT_FALSE(Shows(OptionUIForm, "WeaponCard/Bonus")) << "a weapon of no quality adds no damage";
  EXPECT_TRUE(Shows(OptionUIForm, "SkillCard/Nothing"));
  EXPECT_FALSE(Shows(OptionUIForm, "SkillCard/Cooling"));
  EXPECT_TRUE(Shows(OptionUIForm, "PartnerCard/Nobody"));
  for (const char* shop : {"BattleCounter", "BattleUpgrade", "IntensifyWeapon", "Chandlery"}) {
    EXPECT_FALSE(Game().CanTap(shop)) << "only administrators see " << shop;
  }
  TapToClose("Close", OptionUIForm);

  // Changed while the sheet is closed, so the second opening has to pick it up; the first one
  // found no partner and showed Nobody.
  Saved().SetCurrentPartner(PartnerType::SnowMan);
  OpenByTap("Option", OptionUIForm);
  EXPECT_FALSE(Shows(OptionUIForm, "PartnerCard/Nobody"));
  EXPECT_TRUE(Shows(OptionUIForm, "PartnerCard/Portrait"));
  EXPECT_EQ(TextOf(OptionUIForm, "PartnerCard/Name"), "Snowman");
  EXPECT_EQ(TextOf(OptionUIForm, "PartnerCard/Description"), "Attack level：Lv.0");
}

TEST_F(Menus, TheSheetLeavesOutWhatItCannotRead) {
  DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  // The table holds pointers to rows. This one is kept so that the same row can be put back after
  // Remove has taken out its entry.
  const DRHeroWeaponsBaseProperty* row = tables.HeroWeaponsProperty[HeroWeaponsType::GongFu];
  tables.HeroWeaponsProperty.Remove(HeroWeaponsType::GongFu);
  OpenDirectly(OptionUIForm, OptionUIFormData{&Hero()});
  // Without the weapon's row the gear figure is blank, yet the total is still written.
  EXPECT_EQ(TextOf(OptionUIForm, "Gear/Attack"), "");
  EXPECT_EQ(TextOf(OptionUIForm, "Total/Attack"), "Attack：100");
  // The table belongs to the running game, so the row goes back before the sheet is opened again.
  // The checks above are EXPECTs, which do not end the test, so a failed one still reaches this
  // line.
  tables.HeroWeaponsProperty[HeroWeaponsType::GongFu] = row;
  Game().Tap("Close");
  Step(5);

  // Data with no hero in it: the name stays blank and no weapon icon shows, but the skill card
  // still falls back to its empty state.
  OpenDirectly(OptionUIForm, OptionUIFormData{});
  EXPECT_EQ(TextOf(OptionUIForm, "WeaponCard/Name"), "");
  EXPECT_FALSE(Shows(OptionUIForm, "WeaponCard/Icons/GongFu"));
  EXPECT_TRUE(Shows(OptionUIForm, "SkillCard/Nothing"));
}

class WorldMap : public MenuTest {
 protected:
  // googletest calls only the overriding SetUp, so the base's must be called here, before the Map
  // button is tapped. Tests of this fixture therefore start with the map open.
  void SetUp() override {
    MenuTest::SetUp();
    OpenByTap("Map", MapUIForm);
  }
  // Reads the size kept for the map's markers, which the tests take as the measure of the zoom:
  // smaller means closer.
  static float ViewSize() { return MyGameEntry::MyMap->MapMiniObjectSize(); }
  static Vec2 ViewPlace() { return MyGameEntry::MyMap->MapCameraParent->Position(); }
  static Vec2 ChartCentre() { return WindowPointOf("Chart"); }
};

TEST_F(WorldMap, ZoomsByStepsWithinItsLimitsAndComesBackToTheHero) {
  EXPECT_EQ(ViewSize(), 50);
  // A press changes the size by 20: 50, 30, 10. The third press would reach -10 but stops at the
  // limit of 10. Centre goes from 30 straight to 50, the size at opening.
  const std::pair<const char*, float> presses[] = {
      {"ZoomIn", 30}, {"ZoomIn", 10}, {"ZoomIn", 10}, {"ZoomOut", 30}, {"Centre", 50}};
  for (const auto& [button, size] : presses) {
    Game().Tap(button);
    EXPECT_EQ(ViewSize(), size) << button;
  }
  EXPECT_THAT(ViewPlace(), IsNear(Hero().Position(), 0.5f));
}

TEST_F(WorldMap, OneFingerDragsThePictureAndTwoPinchIt) {
  const Vec2 centre = ChartCentre();
  Game().Touch(0, PointerPhase::Down, centre);
  Step();
  Game().Touch(0, PointerPhase::Move, centre + Vec2{30, 0});
  Step();
  // Measured only after the first 30 points of movement, so that whatever it takes to begin a drag
  // does not count. The next 10 points to the right move the camera 2 units to the left.
  const Vec2 before = ViewPlace();
  Game().Touch(0, PointerPhase::Move, centre + Vec2{40, 0});
  Step();
  EXPECT_NEAR(ViewPlace().x - before.x, -2, 0.01f) << "the picture follows the finger";

  // The first finger is still down at +40, so this one makes the touch a pinch. The gap grows from
  // 140 to 170 before the size is noted, then to 175: 5 points more take 1 off the size.
  Game().Touch(1, PointerPhase::Down, centre + Vec2{-100, 0});
  Step();
  Game().Touch(1, PointerPhase::Move, centre + Vec2{-130, 0});
  Step();
  const float size = ViewSize();
  Game().Touch(1, PointerPhase::Move, centre + Vec2{-135, 0});
  Step();
  EXPECT_NEAR(ViewSize(), size - 1, 0.01f) << "spreading the fingers zooms in";
  // Both fingers are lifted, so that no touch is left down when the test ends.
  Game().Touch(0, PointerPhase::Up, centre + Vec2{40, 0});
  Game().Touch(1, PointerPhase::Up, centre + Vec2{-135, 0});
  Step();
}

class ControlLayout : public MenuTest {
 protected:
  // Goes through the settings, as a player does: the layout editor is opened second, from the
  // SetInput button.
  void Open() {
    OpenByTap("Setting", SettingUIForm);
    OpenByTap("SetInput", SetInputPanelUIForm);
  }
  static SceneObject& Panel(std::string_view name) { return Part(SetInputPanelUIForm, name); }
  // Moves in four quarters with a frame after each, so {-120, 60} passes through {-30, 15}, {-60,
  // 30} and {-90, 45}. The start is read once, since the control moves along with the finger. The
  // division is by a float, as whole numbers would give 0 for the first three moves. The finger
  // lifts where the last move ended, which adds no distance.
  void Drag(std::string_view name, Vec2 by) {
    const Vec2 from = WindowPointOf(name);
    Game().Touch(0, PointerPhase::Down, from);
    Step();
    for (int i = 1; i <= 4; ++i) {
      Game().Touch(0, PointerPhase::Move, from + by * (i / 4.f));
      Step();
    }
    Game().Touch(0, PointerPhase::Up, from + by);
    Step();
  }
};

TEST_F(ControlLayout, ADragIsKeptOnlyWhenSaved) {
  // Index 3 is the saved place of the Defend control. It is copied here, before anything is
  // dragged, to compare with later.
  const Vec2 stored = Saved().GetInputPanelData(3);
  Open();
  EXPECT_FALSE(IsOpen(PlayerInputMainUIForm));
  EXPECT_EQ(GameSpeed(), 0);
  EXPECT_FALSE(Game().CanTap("Save"));
  Drag("Defend", {-120, 60});
  const Vec2 dragged = Panel("Defend").LocalPosition();
  // The finger travels about 134 points; the bound is loose because it only has to show that the
  // control really went along.
  EXPECT_GT(Distance(dragged, stored), 100);
  TapToClose("Close", SetInputPanelUIForm);
  EXPECT_EQ(Saved().GetInputPanelData(3), stored);
  EXPECT_EQ(GameSpeed(), 1);
  // The controls may take some frames to come back, so up to 100 are allowed before the editor is
  // opened a second time.
  EXPECT_TRUE(StepUntil([] { return IsOpen(PlayerInputMainUIForm); }, 100));

  Open();
  EXPECT_THAT(Panel("Defend").LocalPosition(), IsNear(stored, 0.01f));
  // The same drag from the same stored place, so the position reached in the first round is what
  // saving must now store.
  Drag("Defend", {-120, 60});
  // Counts from here on, so that only requests made by the Save button are included.
  EventCounter<RequestSaveGameDataFileEventArgs> saves;
  Game().Tap("Save");
  EXPECT_EQ(saves.Count, 1);
  EXPECT_THAT(Saved().GetInputPanelData(3), IsNear(dragged, 1));
  // With the layout stored there is nothing left to save, and the button goes back to how it was
  // on opening.
  EXPECT_FALSE(Game().CanTap("Save"));
}

TEST_F(ControlLayout, ResetOffersTheNewLayoutAndTheSlidersSizeThePanels) {
  // Values unlike those of a new game, so that the reset has something to change.
  Saved().SetInputPanelData(0, {300, 300});
  Saved().SetInputDirectionSize(0.9f);
  Open();
  // The slider runs from 0 to 1: its top gives the largest scale, and the bottom of the other one,
  // below, the smallest. One sizes the buttons, the other the stick.
  Part(SetInputPanelUIForm, "ButtonSize/Slider").Get<Slider>().SetValue(1);
  Step();
  EXPECT_FLOAT_EQ(Panel("Jump").LocalScale().x, Saved().MaxPlayerInputSize);
  Part(SetInputPanelUIForm, "StickSize/Slider").Get<Slider>().SetValue(0);
  Step();
  EXPECT_FLOAT_EQ(Panel("Stick").LocalScale().x, Saved().MinPlayerInputSize);

  Game().Tap("Reset");
  EXPECT_EQ(Saved().GetInputPanelData(0), Vec2(300, 300)) << "nothing is stored before saving";
  // The reset shows at once on the panel, while the save still holds the old place.
  EXPECT_FLOAT_EQ(Panel("Stick").LocalScale().x, 1);
  Game().Tap("Save");
  for (int index = 0; index < std::ssize(kNewInputPanelPlaces); ++index) {
    EXPECT_EQ(Saved().GetInputPanelData(index), kNewInputPanelPlaces[index]) << index;
  }
  // The save holds 0.5 although the panel's scale after the reset was 1: the stored size is not
  // the scale itself.
  EXPECT_EQ(Saved().InputDirectionSize(), 0.5f);
  EXPECT_EQ(Saved().InputOperatorSize(), 0.5f);
}

// Tracked as well, so that the fixture itself can be handed over as the owner of the callback.
class Credits : public MenuTest, public Tracked {};

TEST_F(Credits, RollUpRestAndThenLetTheJourneyGoOnOnce) {
  int goneOn = 0;
  OpenDirectly(DeveloperUIForm, DeveloperUIFormData{{this, [&goneOn] { ++goneOn; }}});
  const float length = Part(DeveloperUIForm, "Names").Get<RectTransform>().Size().y;
  ASSERT_GT(length, 600);
  // The names roll at 30 units a second and then rest for 3 seconds: a length of 900 takes 33. The
  // form is checked half a second before that end and half a second after it.
  const float seconds = length / 30 + 3;
  StepSeconds(seconds - 0.5f);
  EXPECT_TRUE(IsOpen(DeveloperUIForm));
  EXPECT_EQ(goneOn, 0);
  StepSeconds(1);
  EXPECT_FALSE(IsOpen(DeveloperUIForm));
  // Another second after closing, so that a callback run twice would be counted too.
  StepSeconds(1);
  EXPECT_EQ(goneOn, 1);
}

// The journey through a level's end portal, once the difficulty level is cleared, waits for them above its mask.
TEST_F(Credits, RollWhenTheClearedLevelsEndPortalIsEnteredAndOnlyThen) {
  for (const bool cleared : {false, true}) {
    Saved().ShowDeveloper = cleared;
    // Made anew in each round, so the entry of the first is not counted in the second.
    const EventCounter<RequestEnterPortalEventArgs> entries;
    Fire(ReadyEnterPortalEventArgs{.Portal = Hero().ShellCollider.Get(), .FromMapEndPoint = true});
    ASSERT_TRUE(StepUntil([] { return IsOpen(MaskUIForm); }, 200));
    // Time enough for the uncleared journey to enter the portal; the cleared one must still be
    // holding back, with no entry.
    StepSeconds(2);
    EXPECT_EQ(IsOpen(DeveloperUIForm), cleared);
    EXPECT_EQ(entries.Count, cleared ? 0 : 1);
    if (!cleared) {
      // The first round has gone through the portal, so the level is loaded again for the second.
      Game().ChangeScene(kSceneId);
      continue;
    }
    EXPECT_GT(UIExtension::GetUIForm(DeveloperUIForm)->Depth(), UIExtension::GetUIForm(MaskUIForm)->Depth());
    ASSERT_TRUE(StepUntil([] { return !IsOpen(DeveloperUIForm); }, 5000));
    // The entry is due by the frame after the credits close, not necessarily in the same one.
    Step();
    EXPECT_EQ(entries.Count, 1);
  }
}

TEST_F(Credits, StandStillWhileTheGameIsPaused) {
  OpenDirectly(DeveloperUIForm);
  const float start = Part(DeveloperUIForm, "Names").LocalPosition().y;
  MyGameEntry::Base->SetGameSpeed(0);
  StepSeconds(2);
  EXPECT_EQ(Part(DeveloperUIForm, "Names").LocalPosition().y, start);
  MyGameEntry::Base->SetGameSpeed(1);
  // At normal speed, 2 seconds at 30 units each make 60; the tolerance of 2 allows for about a
  // fifteenth of a second.
  StepSeconds(2);
  EXPECT_NEAR(Part(DeveloperUIForm, "Names").LocalPosition().y - start, 60, 2);
}

// A figure that outgrows its column shrinks to its limit before it is cut: the Total column reads "Defence：100", not
// "Defence：…", in every language and shape of screen, and so does the popup of every soul ball.
class SheetLayout : public EveryLanguageTest {};

TEST_F(SheetLayout, TheSheetsAndPopupsFitInEveryLanguage) {
  // The two sheets are opened with no data at all; the popup needs to be told its soul ball, so it
  // is listed once for each of the three.
  std::vector<std::pair<UIFormId, UserData>> forms{{OptionUIForm, {}}, {HeroBattlePropertyUIForm, {}}};
  for (const auto ball : {BattleSoulBallType::Violent, BattleSoulBallType::Guard, BattleSoulBallType::FistFight}) {
    forms.emplace_back(HeroSoulBallInfoUIForm, HeroSoulBallInfoUIFormData{.SoulBall = ball});
  }
  InEveryLanguage({IVec2{1280, 720}, IVec2{720, 1280}, IVec2{2400, 1080}}, [&] {
    for (const auto& [form, data] : forms) {
      SCOPED_TRACE(EnumName(form));
      UIExtension::OpenUIForm(form, data);
      // A failure here returns from the lambda only, skipping the forms that are left in this call
      // but not ending the whole test.
      ASSERT_TRUE(StepUntil([form] { return UIExtension::HasUIForm(form); }));
      Step();
      ExpectEveryTextFits(form);
      // Closed before the next one opens: the three popups share one form id, and if the last were
      // still up, HasUIForm would be true at once and the old text would be measured.
      UIExtension::GetUIForm(form)->Close(true);
      Step();
    }
  });
}

}  // namespace
}  // namespace qv
