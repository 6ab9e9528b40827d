/*
 * Tries the box in the settings that takes both gift codes and administrators' commands, and
 * judges each text by the tip that follows and by what the save or the game then holds. A gift
 * code carries its owner's id, so a test learns or sets the id, and the server has the list of
 * codes before the run that uses it. Administrators are likewise named by a list served before the
 * game starts. Some texts are typed through the form, while the others go straight to the manager.
 * The tip recorder is made anew after each start, and reading it takes the tips, so every answer
 * belongs to its own text.
 */
#include <climits>

#include "drive/hero_control.h"
#include "engine/input/desktop.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/input_field.h"
#include "framework/base/base_component.h"
#include "framework/debugger/debugger_component.h"
#include "game/companions/npcs/npc_items.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/items/pickups/equipment_items.h"
#include "game/online/device_id_component.h"
#include "game/online/mail/mail_box_component.h"
#include "game/online/service_fixture.h"
#include "game/online/tap_sdk_component.h"
#include "game/proving_ground.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/game_manager_component.h"

namespace qv {
namespace {

using testing::HasSubstr;

class CodeBox : public ServiceTest {
 protected:
  // The id that codes carry for a player without an account. One who is logged in has his
  // account's id in them instead.
  static std::string Me() { return MyGameEntry::MyDeviceID->DeviceID; }
  static std::string GiftList(const std::vector<std::string>& codes) {
    Json::Array list;
    for (const std::string& code : codes) list.push_back(code);
    return Json(Json::Object{{"GiftList", list}}).Dump();
  }
  // The codes are made for this machine's player, so the game runs once before they are served.
  void EnterWith(const std::function<std::vector<std::string>(const std::string& me)>& codes) {
    Game().ReachMenu();
    const std::string me = Me();
    QuitGame();
    Server.Serve(kGiftPath, {.Body = GiftList(codes(me))});
    Game().Enter();
    // The list arrives some steps after the start, and a code entered sooner would be judged
    // without it.
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyMailBox->GiftInfo.has_value(); }));
    m_tips.emplace();
  }
  // The next run serves a list of administrators that names this player.
  void EnterAsAdministrator(const std::string& me) {
    QuitGame();
    Server.Serve(kGMListPath, {.Body = Json(Json::Object{{"GMList", Json::Array{me}}}).Dump()});
    Game().Enter();
    ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyGameManager->IsGM(); }));
    m_tips.emplace();
  }
  // As the player does: open the settings, tap the box, type, tap the gift button.
  void TypeIntoTheCodeBox(const std::string& text) {
    // The settings may still be open from an earlier code, and then there is no button to tap for
    // them.
    if (!Game().HasForm("SettingUIForm")) {
      ASSERT_TRUE(StepUntil([this] { return Game().CanTap("Setting"); }));
      Game().Tap("Setting");
    }
    // Emptied first, so that the box holds the new text alone, whatever was typed before.
    FindNamed(UIExtension::GetUIForm(UIFormId::SettingUIForm)->Object(), "Code/Field").Get<InputField>().SetValue("");
    Game().Tap("Field");
    Input::Get().SendText(text);
    // Gives the field a step to take in the typed text before the button reads it.
    Step();
    Game().Tap("Redeem");
  }
  // Skips the form and hands the text to the manager. An empty result means that no tip came,
  // which tells a silent refusal from one that calls the code not valid.
  std::string Say(const std::string& text) {
    MyGameEntry::MyGameManager->UseCDKEY(text);
    return m_tips->Take();
  }
  std::string Tips() { return m_tips->Take(); }

  std::optional<TipRecorder> m_tips;
};

TEST_F(CodeBox, AGiftCodePaysItsOwnerOnceEvenIfTheGameIsKilled) {
  EnterWith([](const std::string& me) {
    return std::vector<std::string>{"Gift_UserID_" + me + "_Gold_300", "Gift_UserID_someone_Gold_300"};
  });
  const std::string code = "Gift_UserID_" + Me() + "_Gold_300";
  const int gold = Saved().GoldValue();
  TypeIntoTheCodeBox(code);
  EXPECT_EQ(Tips(), "Gift received!");
  EXPECT_EQ(Saved().GoldValue(), gold + 300);

  // Killed rather than quit, so there is no orderly end in which to save: both the gold and the
  // claim must be on disk by the time the code has paid.
  KillGame();
  Game().Enter();
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyMailBox->GiftInfo.has_value(); }));
  m_tips.emplace();
  TypeIntoTheCodeBox(code);
  EXPECT_EQ(Tips(), "You have already redeemed this code.");
  EXPECT_EQ(Saved().GoldValue(), gold + 300);

  // Two refusals that differ: a listed code that names another player gets no tip, while one with
  // this player's id that is not on the list, 301 in place of 300, is called not valid.
  EXPECT_EQ(Say("Gift_UserID_someone_Gold_300"), "") << "another player's code";
  EXPECT_EQ(Say("Gift_UserID_" + Me() + "_Gold_301"), "That code is not valid.");
}

TEST_F(CodeBox, EachKindOfGiftGrantsOnlyWhatItCan) {
  EnterWith([&](const std::string& me) {
    std::vector<std::string> codes;
    for (const char* rest : {"Gold_0", "Gold_-5", "Gold_ten", "Weapon_Hammer", "Weapon_2", "Weapon_sword", "Weapon_11",
                             "Skill_Dash", "Skill_0", "Skill_5", "Diamond_2000000000", "Diamond_2000000000_again",
                             "GameDifficultyLevel_0", "GameDifficultyLevel_1", "GameDifficultyLevel_99", "Armour_3"}) {
      codes.push_back(fmt::format("Gift_UserID_{}_{}", me, rest));
    }
    return codes;
  });
  // The difficulty cases rest on this start: from 0, level 0 is no gain and level 1 is.
  ASSERT_EQ(Saved().CurrentMaxDifficultyLevel(), 0);
  // The order counts, since gifts build on those before: Weapon_2 gets nothing because
  // Weapon_Hammer has already given the same weapon. All these codes are on the served list, so an
  // empty tip comes from the gift itself. The second diamond code has a longer ending, which makes
  // it a code of its own and not a repeat.
  const struct {
    const char* Rest;
    const char* Tip;
  } cases[] = {
      {"Gold_0", ""},
      {"Gold_-5", ""},
      {"Gold_ten", ""},
      {"Weapon_Hammer", "Gift received!"},
      {"Weapon_2", ""},  // the hammer again, by number
      {"Weapon_sword", ""},
      {"Weapon_11", ""},
      {"Skill_Dash", "Gift received!"},
      {"Skill_0", ""},
      {"Skill_5", ""},
      {"Diamond_2000000000", "Gift received!"},
      {"Diamond_2000000000_again", "Gift received!"},
      {"GameDifficultyLevel_0", ""},  // no higher than now
      {"GameDifficultyLevel_1", "Gift received!"},
      {"GameDifficultyLevel_99", ""},
      {"Armour_3", ""},
  };
  for (const auto& gift : cases) {
    const std::string code = fmt::format("Gift_UserID_{}_{}", Me(), gift.Rest);
    EXPECT_EQ(Say(code), gift.Tip) << gift.Rest;
    // A code is marked as claimed exactly when it paid, so a refused one is not used up.
    EXPECT_EQ(MyGameEntry::MyMailBox->IsClaimedGift(code), *gift.Tip != '\0') << gift.Rest;
  }
  EXPECT_TRUE(Saved().HaseddHeroWeapon(HeroWeaponsType::Hammer));
  EXPECT_TRUE(Saved().HasHeroSkill(HeroSkillType::Dash));
  // Twice 2000000000 is 4000000000, beyond the 2147483647 that an int holds, so the sum has to
  // stop at the limit and not wrap round to a negative number.
  EXPECT_EQ(Saved().DiamondValue(), INT_MAX) << "two large gifts saturate";
  EXPECT_EQ(Saved().CurrentMaxDifficultyLevel(), 1);
  Step(5);
  EXPECT_FALSE(World::Get().Root().FindAllInChildren<WeaponsItem>().empty()) << "the hammer pops out at his feet";
}

// Redeemed by the hero who stands at the mailbox, a weapon pops out beside it rather than at his feet on it: the use
// key at the weapon takes it up, and at the mailbox opens the mailbox.
TEST_F(CodeBox, AGiftWeaponRedeemedAtTheMailboxPopsOutBesideIt) {
  // A failed assertion inside EnterWith returns from that method alone; this wrapper ends the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(EnterWith(
      [](const std::string& me) { return std::vector<std::string>{"Gift_UserID_" + me + "_Weapon_Hammer"}; }));
  // The villagers who walk their rounds are sent home, so that nobody else stands where the gift lies.
  for (NPCBaseItem* villager : World::Get().Root().FindAllInChildren<NPCBaseItem>()) {
    if (auto* walker = villager->Object().FindInParents<ObjectBaseEntity>()) walker->HideSelf();
  }
  const SceneObject& mailbox = World::Get().Root().At("**/MailBox");
  const Vec2 atTheMailbox = mailbox.Position() + Vec2{0, 1.01f};
  PlaceHero(atTheMailbox);
  Step(10);
  EXPECT_EQ(Say("Gift_UserID_" + Me() + "_Weapon_Hammer"), "Gift received!");
  Game().StepSeconds(1);
  const WeaponsItem* gift = nullptr;
  for (const WeaponsItem* item : World::Get().Root().FindAllInChildren<WeaponsItem>()) {
    // Other hammers may lie in the scene, so the spawned one nearest to the mailbox is taken for
    // the gift. While none is chosen yet the first test is true, and the null pointer is not
    // followed.
    const bool nearer = !gift || Distance(item->Position(), atTheMailbox) < Distance(gift->Position(), atTheMailbox);
    if (item->IsSpawned() && item->HeroWeapon() == HeroWeaponsType::Hammer && nearer) gift = item;
  }
  ASSERT_TRUE(gift);

  // The mailbox comes before the weapon: once the hammer was in his hand, the check that the key
  // here leaves it lying could not be made.
  PlaceHero(atTheMailbox);
  Step(10);
  Game().Press(Key::O);
  Game().StepSeconds(1);
  EXPECT_TRUE(Game().HasForm("MailBoxUIForm"));
  EXPECT_NE(Saved().CurrentWeapon(), HeroWeaponsType::Hammer);
  Game().Tap("Close");
  Game().StepSeconds(1);

  // Takes the weapon's x but the hero's own standing height, as the item's y is not his.
  PlaceHero({gift->Position().x, atTheMailbox.y});
  Step(10);
  Game().Press(Key::O);
  Game().StepSeconds(1);
  EXPECT_EQ(Saved().CurrentWeapon(), HeroWeaponsType::Hammer) << "at " << gift->Position().x;
  EXPECT_FALSE(Game().HasForm("MailBoxUIForm"));
}

// The user id of an account may hold '_' (a '/' of the store's id becomes one).
TEST_F(CodeBox, AnAccountWhoseIdHoldsUnderscoresRedeemsItsCodes) {
  // The id cannot be found by cutting at every '_': in this code it is tap_7_x, followed by the
  // kind Gold and the amount 40.
  Server.Serve(kGiftPath, {.Body = GiftList({"Gift_UserID_tap_7_x_Gold_40"})});
  Game().Enter();
  TapSDKComponent& account = *MyGameEntry::MyTap;
  // Stands in for a login by setting the account's state directly. The openid keeps its '/', and
  // the code must match it with '_' in that place.
  account.IsLogined = true;
  account.MyProfile = LoginProfile{.name = "Seven", .openid = "tap/7_x"};
  account.MyData.ProfileData.openid = "tap/7_x";
  ASSERT_TRUE(StepUntil([] { return MyGameEntry::MyMailBox->GiftInfo.has_value(); }));
  m_tips.emplace();
  const int gold = Saved().GoldValue();
  EXPECT_EQ(Say("Gift_UserID_tap_7_x_Gold_40"), "Gift received!");
  EXPECT_EQ(Saved().GoldValue(), gold + 40);
}

TEST_F(CodeBox, AnyoneCopiesTheirIdButOnlyAdministratorsCommand) {
  Game().Enter();
  m_tips.emplace();
  const std::string me = MyGameEntry::MyTap->UserID();
  const int gold = Saved().GoldValue();
  TypeIntoTheCodeBox("COPYUSERID");
  EXPECT_EQ(Tips(), "用户ID:" + me + "已复制到系统剪贴板");
  EXPECT_EQ(Desktop::Get().Clipboard(), me);
  // Without the rights a command is passed over in silence, and the gold below shows that it did
  // nothing.
  EXPECT_EQ(Say("addgold100"), "");
  EXPECT_EQ(Saved().GoldValue(), gold);

  ASSERT_NO_FATAL_FAILURE(EnterAsAdministrator(me));
  // Written in mixed case here and in small letters elsewhere, as case makes no difference to a
  // command.
  TypeIntoTheCodeBox("AddGold100");
  EXPECT_EQ(Tips(), "添加金币：100");
  EXPECT_EQ(Saved().GoldValue(), gold + 100);
  EXPECT_EQ(Say("Gift_UserID_" + me + "_Gold_1addgold5"), "That code is not valid.") << "a gift code is no command";
}

TEST_F(CodeBox, AdministratorCommandsRefuseWhatIsOutOfBounds) {
  Game().ReachMenu();
  const std::string me = MyGameEntry::MyTap->UserID();
  ASSERT_NO_FATAL_FAILURE(EnterAsAdministrator(me));
  BaseComponent& base = *MyGameEntry::Base;
  GameManagerComponent& manager = *MyGameEntry::MyGameManager;

  EXPECT_EQ(Say("EnableDebug"), "启用日志窗口");
  EXPECT_TRUE(MyGameEntry::Debugger->ActiveWindow());
  EXPECT_EQ(Say("disabledebug"), "禁用日志窗口");
  EXPECT_EQ(Say("GameSpeed2"), "游戏速度：2");
  EXPECT_EQ(base.GameSpeed(), 2);
  // A negative speed is raised to 0 and not refused, and the tip names the speed that took effect.
  EXPECT_EQ(Say("gamespeed-1"), "游戏速度：0");
  EXPECT_EQ(base.GameSpeed(), 0);
  // Not a number, infinite, too large, negative, the wrong separator, a width of zero, one number
  // too many, or no command at all: each is refused without a tip. The speed is still 0
  // afterwards, so none of the three speeds was applied or clamped.
  for (const char* refused : {"gamespeednan", "gamespeedinf", "gamespeed1e30", "setsoulballguard-1",
                              "setsoulballviolent2000000000", "setresolution1280*720", "setresolution0x720",
                              "settilemapgridsize1_0.5_2", "setframerate-3", "nothing at all"}) {
    EXPECT_EQ(Say(refused), "") << refused;
  }
  EXPECT_EQ(base.GameSpeed(), 0);
  // At speed 0 the game's time stands still, so it is set going again for the rest of the test.
  base.SetGameSpeed(1);

  // Clears what the hero has and gives him two kinds, to show that setting a third leaves their
  // counts as they are.
  Fire(RequestClearHeroSoulBallEventArgs{});
  for (int i = 0; i < 2; ++i) Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = BattleSoulBallType::Violent});
  Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = BattleSoulBallType::FistFight});
  std::vector<BattleSoulBallType> granted;
  Subscriptions listen;
  // Listens from here on, after the setup's own three events, so that the list holds just what the
  // command grants.
  listen.Add<RequestEnableSoulBallPropertyEventArgs>(
      this, [&](const RequestEnableSoulBallPropertyEventArgs& grant) { granted.push_back(grant.SoulBall); });
  EXPECT_EQ(Say("setsoulballguard3"), "设置守护魂丹：3");
  using enum BattleSoulBallType;
  // The command grants the whole set again and not Guard alone: 2 Violent, 3 Guard and 1 FistFight
  // make six events, grouped by kind.
  EXPECT_EQ(granted, (std::vector{Violent, Violent, Guard, Guard, Guard, FistFight}));
  listen.Clear();

  EXPECT_EQ(Say("setresolution1280x720"), "设置分辨率:1280_720");
  EXPECT_EQ(Screen::Get().Size(), IVec2(1280, 720));
  // One command both ways: the first use turns the mode on and the second, in capitals, turns it
  // off.
  EXPECT_EQ(Say("godmode"), "无敌模式:True");
  EXPECT_EQ(Say("GODMODE"), "无敌模式:False");
  // Zero is within bounds, where the -3 above was refused.
  EXPECT_EQ(Say("setframerate0"), "帧率:0");
  EXPECT_EQ(base.FrameRate(), 0);
  EXPECT_EQ(Say("enabletestportal"), "启用城镇测试传送门");
  EXPECT_TRUE(manager.EnableTestPortal);
  const int gold = Saved().GoldValue();
  // An administrator may take gold away with a negative amount, which a gift code may not.
  EXPECT_EQ(Say("addgold-100"), "添加金币：-100");
  EXPECT_EQ(Saved().GoldValue(), gold - 100);

  // Lowers the health first, so that the full value after the command is the command's doing.
  Fire(RequestSetHeroHpEventArgs{.Value = 20});
  EXPECT_EQ(Say("best"), "属性设置为最佳");
  EXPECT_EQ(Saved().HP(), Saved().TotalHPValue());
  EXPECT_EQ(Say("TestDebugError boom"), "测试调试错误日志： boom");
  // Whatever follows the command's name is logged as it stands, with the space in front.
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(" boom"));

  // Counts from before the command: two numbers send one event, where the three numbers above were
  // refused.
  EventCounter<RequestSetTileMapSizeEventArgs> resized;
  EXPECT_EQ(Say("settilemapgridsize1_0.5"), "设置瓦片地图大小：1_0.5");
  EXPECT_EQ(resized.Count, 1);
}

}  // namespace
}  // namespace qv
