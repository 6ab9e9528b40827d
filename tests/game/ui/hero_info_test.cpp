/*
 * Puts the hero beside pickups and soul balls and checks what the property sheet, the soul ball
 * window and the pickup popups then show. A test first settles what the hero holds or what lies
 * near him, then brings up the form by a tap, by standing at a pickup or by a direct open, and
 * reads labels and visible parts by their path in the form. For equipment the order matters: the
 * stand is placed, the pickup is found among the items out, and then the hero is moved to it, as
 * his nearness opens the popup.
 */
#include "drive/hero_control.h"
#include "engine/core/assets.h"
#include "engine/scene/object_tree.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/progress_events.h"
#include "game/events/prop_events.h"
#include "game/events/scene_events.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/soul_items.h"
#include "game/ui/hero_info/hero_info_form_data.h"
#include "menu_fixture.h"

namespace qv {
namespace {

using enum UIFormId;

class HeroInfo : public MenuTest {
 protected:
  static void PlaceStand(const std::string& name, Vec2 position) {
    Assets::Get().Load<Template>("Templates/Level/" + name + ".prefab")->Instantiate(nullptr, position);
    Fire(RequestStartSceneObjectBehaviourEventArgs{});
  }
  // Returns the first item out whose getter gives the kind. With none it throws, which ends the
  // test there, as there is no item to refer to. The getter is passed as a member pointer so that
  // weapons and skills share one search.
  template <class Item>
  static Item& OfferedPickup(auto kind, auto Item::*getter) {
    for (Item* item : ItemsOut<Item>()) {
      if ((item->*getter)() == kind) return *item;
    }
    throw std::runtime_error("the stand offers no such pickup");
  }
  void StandAt(const EquipmentItem& pickup, UIFormId popup) {
    // Only the pickup's x is taken; the hero is set at height 1 whatever the pickup's own height.
    PlaceHero({pickup.Position().x, 1});
    ASSERT_TRUE(StepUntil([popup] { return IsOpen(popup); }, 100));
    Step();
  }
};

// Training shows the hero without them, so this is the village.
TEST_F(HeroInfo, TheSoulPowersAddUpTheBallsHeldAndFollowNewOnes) {
  Game().ChangeScene(kVillage);
  Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = BattleSoulBallType::FistFight});
  Step();
  OpenByTap("Properties", HeroBattlePropertyUIForm);
  EXPECT_EQ(TextOf(HeroBattlePropertyUIForm, "Critical"), "Critical：+ 12%");
  EXPECT_EQ(TextOf(HeroBattlePropertyUIForm, "Hp"), "Health：+ 2%");
  EXPECT_EQ(TextOf(HeroBattlePropertyUIForm, "FistFight/Label"), "1");
  EXPECT_EQ(TextOf(HeroBattlePropertyUIForm, "Guard/Label"), "0");

  // The sheet is still open here, so the second ball checks that it follows the event without
  // being reopened: 12% for one ball becomes 24% for two, and the count goes from 1 to 2.
  Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = BattleSoulBallType::FistFight});
  Step();
  EXPECT_EQ(TextOf(HeroBattlePropertyUIForm, "Critical"), "Critical：+ 24%");
  EXPECT_EQ(TextOf(HeroBattlePropertyUIForm, "FistFight/Label"), "2");
}

TEST_F(HeroInfo, PickingUpASoulBallTellsWhatOneAddsWhileTheHeroWaits) {
  BattleComponent::DropOutSoulBall(BattleSoulBallType::Guard, {0.2f, 1});
  StepSeconds(1);
  Fire(TryEnableFunctionObjectEventArgs{});
  ASSERT_TRUE(StepUntil([] { return IsOpen(HeroSoulBallInfoUIForm); }, 300));
  Step(20);
  EXPECT_TRUE(Shows(HeroSoulBallInfoUIForm, "Tiles/Guard"));
  EXPECT_FALSE(Shows(HeroSoulBallInfoUIForm, "Tiles/Violent"));
  EXPECT_EQ(TextOf(HeroSoulBallInfoUIForm, "Hp"), "Health： + 7%");
  EXPECT_EQ(TextOf(HeroSoulBallInfoUIForm, "Defend"), "Defence： + 5%");
  EXPECT_EQ(TextOf(HeroSoulBallInfoUIForm, "Damage"), "Damage：+ 0%");
  // The window stops the game and cuts the hero's input while it is up; closing it must bring the
  // speed back to 1.
  EXPECT_EQ(GameSpeed(), 0);
  EXPECT_FALSE(InputReachesHero());
  EXPECT_FALSE(Game().CanTap("Setting")) << "the status panel makes room";
  TapToClose("Close", HeroSoulBallInfoUIForm);
  EXPECT_EQ(GameSpeed(), 1);
  EXPECT_TRUE(StepUntil([this] { return Game().CanTap("Setting"); }, 50));

  // Opened directly, since no ball is dropped for this kind. The form has to close by itself and
  // must not leave the game stopped behind it.
  UIExtension::OpenUIForm(HeroSoulBallInfoUIForm, HeroSoulBallInfoUIFormData{BattleSoulBallType::Null});
  Step(10);
  EXPECT_FALSE(IsOpen(HeroSoulBallInfoUIForm)) << "a kind without a row closes the form";
  EXPECT_EQ(GameSpeed(), 1);
}

TEST_F(HeroInfo, AWeaponPopupShowsWhatTheWeaponAddsAndGoesWithIt) {
  PlaceStand("WeaponStand", {10, 0});
  Saved().AddHeroWeapon(HeroWeaponsType::Hammer);
  StandAt(OfferedPickup(HeroWeaponsType::Hammer, &WeaponsItem::HeroWeapon), HeroWeaponInfoUIForm);
  EXPECT_EQ(TextOf(HeroWeaponInfoUIForm, "Window/Name"), "War Hammer");
  // A null text marks a bonus the hammer lacks, whose row must be hidden rather than show a zero.
  const std::pair<const char*, const char*> rows[] = {{"Bonuses/Hp", "Health：30"},
                                                      {"Bonuses/Attack", "Attack：10"},
                                                      {"Bonuses/Defend", nullptr},
                                                      {"Bonuses/Critical", nullptr},
                                                      {"Bonuses/BreakDamageThreshold", "Poise：30"}};
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(Shows(HeroWeaponInfoUIForm, row), text != nullptr) << row;
    if (text) {
      EXPECT_EQ(TextOf(HeroWeaponInfoUIForm, row), text);
    }
  }
  EXPECT_FALSE(Shows(HeroWeaponInfoUIForm, "Quality"));
  EXPECT_GT(GameSpeed(), 0) << "a popup leaves the game running";

  OpenByTap("Option", OptionUIForm);
  EXPECT_FALSE(IsOpen(HeroWeaponInfoUIForm)) << "the hero's sheet sends popups away";
  TapToClose("Close", OptionUIForm);

  // The sheet sent the popup away while the hero stood at the pickup, so he steps off and comes
  // back to have it opened again. Only then can his leaving be seen to close it.
  PlaceHero({-10, 1});
  Step(5);
  StandAt(OfferedPickup(HeroWeaponsType::Hammer, &WeaponsItem::HeroWeapon), HeroWeaponInfoUIForm);
  PlaceHero({-10, 1});
  EXPECT_TRUE(StepUntil([] { return !IsOpen(HeroWeaponInfoUIForm); }, 20));
}

// The tip that says so comes while the popup is open, and floats clear of its lines all its life.
TEST_F(HeroInfo, AWeaponAlreadyHeldSaysSoWithoutCoveringItsPopup) {
  PlaceStand("WeaponStand", {10, 0});
  // The hero has the hammer before he reaches the one on the stand, so the key press below meets a
  // weapon already held and brings the tip.
  GiveHero(HeroWeaponsType::Hammer);
  StandAt(OfferedPickup(HeroWeaponsType::Hammer, &WeaponsItem::HeroWeapon), HeroWeaponInfoUIForm);
  Press(Key::O);
  ASSERT_TRUE(StepUntil([] { return IsOpen(TipUIForm); }, 20));
  const Rect window = Part(HeroWeaponInfoUIForm, "Window").Get<RectTransform>().WorldBounds();
  const Rect screen = UIExtension::GetUIForm(TipUIForm)->Object().Get<RectTransform>().WorldBounds();
  // The tip moves, so its bounds are read again each frame, while the window's and the screen's
  // are taken once. The loop ends when the tip closes, or after 150 frames.
  for (int frame = 0; IsOpen(TipUIForm) && frame < 150; ++frame) {
    const Rect tip = Part(TipUIForm, "Tip").Get<RectTransform>().WorldBounds();
    // Two rectangles overlap only if their ranges cross on both axes. The comparisons are strict,
    // so a tip whose lower edge just touches the window's upper edge passes.
    ASSERT_FALSE(tip.Min.x < window.Max.x && window.Min.x < tip.Max.x && tip.Min.y < window.Max.y &&
                 window.Min.y < tip.Max.y)
        << "frame " << frame;
    ASSERT_TRUE(screen.Contains(tip.Min) && screen.Contains(tip.Max)) << "frame " << frame;
    Step();
  }
  EXPECT_TRUE(IsOpen(HeroWeaponInfoUIForm));
}

TEST_F(HeroInfo, ASkillPopupNamesTheSkillAndItsCoolDown) {
  PlaceStand("SkillStand", {10, 0});
  Saved().AddHeroSkill(HeroSkillType::Dash);
  const SkillsItem& dash = OfferedPickup(HeroSkillType::Dash, &SkillsItem::HeroSkill);
  StandAt(dash, HeroSkillInfoUIForm);
  EXPECT_EQ(TextOf(HeroSkillInfoUIForm, "Window/Name"), "Dash");
  EXPECT_EQ(TextOf(HeroSkillInfoUIForm, "Cooling/Label"), "5s");
  // The parts that do not apply are checked as well as those that do: Dash's icon shows and Pull's
  // stays hidden, so a popup that showed every icon would fail.
  EXPECT_FALSE(Shows(HeroSkillInfoUIForm, "Quality"));
  EXPECT_TRUE(Shows(HeroSkillInfoUIForm, "Icons/Dash"));
  EXPECT_FALSE(Shows(HeroSkillInfoUIForm, "Icons/Pull"));
}

}  // namespace
}  // namespace qv
