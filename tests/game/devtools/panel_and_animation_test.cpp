/*
 * Works the developer's panel and the animation editor through their buttons and fields, and
 * checks the result where it is kept: in the save, the game's components or the clip data. The
 * panel's tests open it by a tap, the editor's open the form directly. Tests that provoke error
 * messages take them from the game and, except in one about the rows, compare them with the
 * expected texts.
 */
#include "game/characters/animation/clip_set.h"
#include "game/devtools/devtools_fixture.h"
#include "game/devtools/editors/sprite_animation_config_ui_form.h"
#include "game/events/hero_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/hero_combat/hitboxes/hero_battle_collider_item.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/shell/game_manager_component.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr UIFormId kPanel = UIFormId::DebugUIForm;
constexpr UIFormId kSprites = UIFormId::SpriteAnimationConfigUIForm;

class DeveloperPanel : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    OpenByTap("Debug", kPanel);
  }
  static Color ColorOf(std::string_view button) { return Part(kPanel, button).Get<Image>().Color; }
  // The colours are told apart by thresholds. A white button, with red and green both at 1, counts
  // as neither red nor green.
  static bool IsRed(std::string_view button) { return ColorOf(button).g < 0.5f && ColorOf(button).r > 0.9f; }
  static bool IsGreen(std::string_view button) { return ColorOf(button).r < 0.5f; }
};

TEST_F(DeveloperPanel, GameSpeedStaysWithinZeroAndTen) {
  struct Case {
    const char* Typed;
    const char* Button;
    float Speed;
  };
  // The order matters. 25 is cut to 10 and -3 to 0, while "abc" changes nothing, so its expected
  // 0.5 is what the case before it left.
  for (const Case& c : {Case{"10", "GameSpeed/Plus", 10}, Case{"0", "GameSpeed/Decrease", 0},
                        Case{"25", "GameSpeed/Confirm", 10}, Case{"-3", "GameSpeed/Confirm", 0},
                        Case{"0.5", "GameSpeed/Confirm", 0.5f}, Case{"abc", "GameSpeed/Confirm", 0.5f}}) {
    SCOPED_TRACE(c.Typed);
    // For the two step buttons, the speed in force and the field both hold the starting value.
    // Confirm goes by the field alone, and leaving it out here also keeps std::stof from throwing
    // on "abc".
    if (c.Button != std::string_view("GameSpeed/Confirm")) MyGameEntry::Base->SetGameSpeed(std::stof(c.Typed));
    Type(kPanel, "GameSpeed/Field", c.Typed);
    Game().Tap(c.Button);
    EXPECT_FLOAT_EQ(GameSpeed(), c.Speed);
    // The field is written back with the speed in force: after 25 it reads "10", and after "abc"
    // it reads "0.5".
    EXPECT_EQ(FieldText(kPanel, "GameSpeed/Field"), fmt::format("{}", c.Speed));
  }
}

TEST_F(DeveloperPanel, CurrencyHitPointsAndFrameRateGoToTheirOwners) {
  Game().Tap("Gold/Plus");
  EXPECT_EQ(Saved().GoldValue(), 100000);
  // Confirm sets the amount and does not add to it: 100000 becomes 300.
  Type(kPanel, "Gold/Field", "300");
  Game().Tap("Gold/Confirm");
  EXPECT_EQ(Saved().GoldValue(), 300);
  EXPECT_EQ(FieldText(kPanel, "Gold/Field"), "300");
  Type(kPanel, "Hp/Field", "50");
  Game().Tap("Hp/Confirm");
  EXPECT_EQ(Saved().HP(), 50);
  // Plus adds 100 to the 50 just confirmed.
  Game().Tap("Hp/Plus");
  EXPECT_EQ(Saved().HP(), 150);
  // Starting from 0 shows that Decrease does not go below it. The later Plus is a step of one,
  // from 60 to 61.
  MyGameEntry::Base->SetFrameRate(0);
  Game().Tap("FrameRate/Decrease");
  EXPECT_EQ(MyGameEntry::Base->FrameRate(), 0);
  Type(kPanel, "FrameRate/Field", "60");
  Game().Tap("FrameRate/Confirm");
  Game().Tap("FrameRate/Plus");
  EXPECT_EQ(MyGameEntry::Base->FrameRate(), 61);
}

TEST_F(DeveloperPanel, GearButtonsEquipAndShowWhatIsWorn) {
  Game().Tap("Weapons/Pistol");
  Step(5);
  EXPECT_EQ(Saved().CurrentWeapon(), HeroWeaponsType::Pistol);
  EXPECT_TRUE(IsRed("Weapons/Pistol"));
  EXPECT_FALSE(IsRed("Weapons/GongFu"));
  Game().Tap("Weapons/GongFu");
  Step(5);
  EXPECT_EQ(Saved().CurrentWeapon(), HeroWeaponsType::GongFu);
  Game().Tap("God");
  EXPECT_TRUE(Saved().God);
  EXPECT_TRUE(IsRed("God"));
}

TEST_F(DeveloperPanel, GravityButtonsTurnTheWorldAndMarkTheirDirection) {
  EXPECT_TRUE(IsGreen("Gravity/Down"));
  Game().Tap("Gravity/Left");
  EXPECT_EQ(MyGameEntry::MyGameManager->GravityDirection(), Vec2(-9.8f, 0));
  EXPECT_TRUE(IsGreen("Gravity/Left"));
  EXPECT_FALSE(IsGreen("Gravity/Down"));
  // A diagonal pull belongs to none of the four buttons, so the mark has to go from all of them.
  Fire(SetWorldGravityDirectionEventArgs{.Direction = {3, -3}});
  for (const char* button : {"Gravity/Up", "Gravity/Down", "Gravity/Left", "Gravity/Right"}) {
    EXPECT_FALSE(IsGreen(button)) << button;
  }
  // Gravity points down again before the test ends, so the diagonal pull is not left behind.
  Fire(SetWorldGravityDirectionEventArgs{.Direction = {0, -9.81f}});
}

TEST_F(DeveloperPanel, HidingTheIconTwiceShowsItAgain) {
  Game().Tap("HideIcon");
  EXPECT_TRUE(MyGameEntry::MyGameManager->HideDebugIcon);
  Game().Tap("HideIcon");
  EXPECT_FALSE(MyGameEntry::MyGameManager->HideDebugIcon);
}

// The hero is in play and is checked as he stands; the cobra is not, and its template is checked.
TEST_F(DevtoolsTest, TheAnimationEditorNamesACharacterWhosePartsAreOutOfPlace) {
  // Three things are put wrong on the hero: the scale of his colliders, their position, and the
  // height of his foreground effect. Each should give one message.
  ArdunEntity& hero = *MyGameEntry::MyHero->Hero;
  SceneObject& boxes = hero.CurrentBattleCollision->Object();
  boxes.SetLocalScale({2, 2});
  boxes.SetLocalPosition({0.5f, 0});
  SceneObject& foreground = *hero.Object().Find("EffectForeGround");
  // The shift is added to the present height, so it makes a difference of 0.01 wherever the part
  // stood.
  foreground.SetLocalPosition(foreground.LocalPosition() + Vec2{0, 0.01f});

  const std::string cobraPath = AssetUtility::GetEntityAsset("KingCobra");
  std::string cobra = Assets::Get().Read(cobraPath);
  const std::string children = R"("children":[)";
  ASSERT_NE(cobra.find(children), std::string::npos);
  // The new child goes in front of the first list of children. Its trailing comma joins it to the
  // child that follows, so the list must not be empty.
  cobra.insert(cobra.find(children) + children.size(), R"({"name": "EffectForeGround", "position": [0, 0.01]},)");
  const TempFolder replacements;
  replacements.Write(cobraPath, cobra);
  // The overlay is needed only while the form opens, because the cobra's template is checked then.
  Assets::Get().SetOverlay(replacements.Path());
  OpenDirectly(kSprites);
  Assets::Get().SetOverlay({});
  EXPECT_THAT(Game().TakeErrors(),
              ElementsAre(HasSubstr("Ardun    战斗碰撞器缩放值不为1"), HasSubstr("Ardun    战斗碰撞器本地位置不为0"),
                          HasSubstr("Ardun    高度不一致"), HasSubstr("KingCobra    高度不一致")));
}

TEST_F(DevtoolsTest, TheAnimationEditorsRowsFollowTheBodysHeightAndStartAtTheTopForEachClip) {
  SceneObject& body = MyGameEntry::MyHero->Hero->Body->Object();
  body.SetLocalPosition({body.LocalPosition().x, 0.01f});
  OpenDirectly(kSprites);
  // A body at height 0.01 gives an offset of 0.01 * -460 = -4.6.
  EXPECT_FLOAT_EQ(Part(kSprites, "Frame0").Get<EditorSpriteAnimationItem>().m_heightOffset, 0.01f * -460);
  RectTransform& rows = Part(kSprites, "Frames/View/Content").Get<RectTransform>();
  // The list is scrolled away first; otherwise a position of 0 after the click would prove
  // nothing.
  rows.SetAnchoredPosition({0, 300});
  Part(kSprites, "Animation1").Get<Button>().Clicked();
  EXPECT_EQ(rows.AnchoredPosition(), Vec2(0, 0));
  // The messages are dropped unchecked, since only the rows matter here.
  Game().TakeErrors();
}

class AnimationEditor : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    OpenDirectly(kSprites);
  }
  // Gives the clip set itself, not a copy, so what the form changes can be read through it at
  // once.
  static ClipSet& Hero() { return *ClipSet::Of("Ardun"); }
};

TEST_F(AnimationEditor, StepsRoundItsCharactersBothWays) {
  EXPECT_EQ(TextOf(kSprites, "ObjectName"), "Ardun");
  Game().Tap("Down");
  EXPECT_EQ(TextOf(kSprites, "ObjectName"), "BossIronFist");
  Game().Tap("Up");
  EXPECT_EQ(TextOf(kSprites, "ObjectName"), "Ardun");
  // Coming back to a character shows its first clip.
  EXPECT_EQ(TextOf(kSprites, "AnimationName"), Hero().SADS.front().AnimationName);
}

TEST_F(AnimationEditor, EditsTheFramesThatTheCharactersPlay) {
  InputField& delay = Field(kSprites, "Frame0/DelayTime");
  SpriteAnimationData& frame = Hero().SADS.front().SADatas.front();
  // Ending the edit is enough to store the delay, with no tap on Apply.
  delay.BeginEditing();
  delay.SetValue("0.08");
  delay.EndEditing();
  EXPECT_FLOAT_EQ(frame.DelayTime, 0.08f);

  // A good name is paired with a delay that is no number. Apply refuses the row as a whole: the
  // delay shows "XXX", and the name stays "1" instead of becoming "2".
  Field(kSprites, "Frame0/AssetName").SetValue("2");
  delay.SetValue("abc");
  Game().Tap("Apply");
  EXPECT_EQ(delay.Value(), "XXX");
  EXPECT_EQ(frame.AssetName, "1");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("解析延时时间失败：1")));
}

TEST_F(AnimationEditor, AFrameHoldsAtMostSevenEvents) {
  SpriteAnimationData& frame = Hero().SADS.front().SADatas.front();
  // Six events leave room for exactly one more. Their keys E0 to E5 show where the new one lands.
  frame.EventDatas.assign(6, SpriteAnimationEventData{});
  for (std::size_t i = 0; i < frame.EventDatas.size(); ++i) frame.EventDatas[i].EventKey = fmt::format("E{}", i);
  // The list was filled behind the form's back, so going to another character and back makes it
  // show the new events.
  Game().Tap("Up");
  Game().Tap("Down");
  // Adding at Event2 inserts right behind it: the new event with no key gets index 3, and E3 moves
  // on to 4. That makes seven, so the next addition is refused with an error.
  Part(kSprites, "Frame0/Events/Event2/Add").Get<Button>().Clicked();
  ASSERT_EQ(frame.EventDatas.size(), 7u);
  EXPECT_EQ(frame.EventDatas[3].EventKey, "");
  EXPECT_EQ(frame.EventDatas[4].EventKey, "E3");
  Part(kSprites, "Frame0/AddEvent").Get<Button>().Clicked();
  EXPECT_EQ(frame.EventDatas.size(), 7u);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("超出了最大事件数量")));
  // The clip data is found by name and shared, so the made-up events are taken out again.
  frame.EventDatas.clear();
}

}  // namespace
}  // namespace qv
