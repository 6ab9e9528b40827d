// The settings form's code box: gift codes for everybody, "copyuserid" for everybody, and a console of commands for
// the administrators on the service's list. Any other text only puts the user id in the log.
#include <cmath>

#include "engine/core/text.h"
#include "engine/input/desktop.h"
#include "engine/render/screen.h"
#include "framework/base/base_component.h"
#include "framework/debugger/debugger_component.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/online/mail/mail_box_component.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/stack_trace.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Larger values would fire an event per ball, or run the world too fast to play; they are refused.
constexpr int kMaxSoulBallCount = 999;
constexpr float kMaxGameSpeed = 100;
// Applies to each side by itself: 16384 still passes and 16385 is refused.
constexpr int kMaxResolutionSide = 16384;

// Equals wants the word as the whole text. Contains lets the text carry an argument, and what is
// left without the word becomes that argument.
enum class Match { Equals, Contains };

// Answers the tip, or nothing when the argument is refused.
using Command = std::optional<std::string> (*)(GameManagerComponent& manager, std::string_view argument);

// One console command. Run is a plain function pointer, so the lambdas in the table cannot
// capture; what they need comes from the manager, the argument or MyGameEntry.
struct CommandRow {
  // Must be in lower case, since UseCDKEY lowers the typed text before comparing.
  std::string_view Word;
  Match How;
  Command Run;
};

std::optional<std::string> Done(std::string_view tip) { return std::string(tip); }

// For commands that only fire one event: the event goes out first, then the tip is returned as a
// success.
template <class Request>
std::optional<std::string> FireAndSay(Request request, std::string_view tip) {
  Fire(request);
  return Done(tip);
}

std::optional<std::string> AddSoulBall(BattleSoulBallType kind, std::string_view tip) {
  return FireAndSay(RequestEnableSoulBallPropertyEventArgs{.SoulBall = kind}, tip);
}

std::optional<std::string> SetSoulBallTo(BattleSoulBallType kind, std::string_view argument, std::string_view tip) {
  // The text "setsoulballguard12" arrives here as "12" and sets 12 balls. Unreadable text, a
  // negative count or one above 999 is refused before any event is fired.
  const std::optional<int> count = ParseInt(argument);
  if (!count || *count < 0 || *count > kMaxSoulBallCount) return std::nullopt;
  Fire(RequestSetSoulBallCountEventArgs{.SoulBall = kind, .SoulBallCount = *count});
  // The tip is a parameter, not a constant known to the compiler, so fmt needs runtime() to accept
  // it as a format. Each tip passed in must hold one {0} for the count.
  return fmt::format(fmt::runtime(tip), *count);
}

std::optional<std::string> SetSwitch(bool& value, bool on, std::string_view tip) {
  // The reference is to one of the manager's own fields, so the switch takes effect at once and no
  // event is needed.
  value = on;
  return Done(tip);
}

std::optional<std::string> SetTestPortal(GameManagerComponent& manager, bool on, std::string_view tip) {
  // The flag is set before the event, so that a listener that reads it finds the new value.
  manager.EnableTestPortal = on;
  return FireAndSay(RequestUpdateTestPortalStatusEventArgs{}, tip);
}

std::optional<std::string> Best(GameManagerComponent&, std::string_view) {
  const int here = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
  const int ahead = MyGameEntry::MyGameData->MainPortalTargetSceneID();
  // The limit for Violent alone decides which scene is the reference, and that scene then gives
  // the limits for all three kinds. With 5 here and 8 ahead the scene ahead is used; a tie also
  // goes to the scene ahead.
  const bool hereIsRicher = BattleComponent::GetAllowMaxSoulBall(here, BattleSoulBallType::Violent) >
                            BattleComponent::GetAllowMaxSoulBall(ahead, BattleSoulBallType::Violent);
  const int reference = hereIsRicher ? here : ahead;
  for (const BattleSoulBallType kind :
       {BattleSoulBallType::Violent, BattleSoulBallType::Guard, BattleSoulBallType::FistFight}) {
    // Each event sets one kind and leaves the others, so three of them are needed to set them all.
    Fire(RequestSetSoulBallCountEventArgs{.SoulBall = kind,
                                          .SoulBallCount = BattleComponent::GetAllowMaxSoulBall(reference, kind)});
  }
  // Comes after the balls, so that the total is read once their counts have been requested.
  Fire(RequestSetHeroHpEventArgs{.Value = MyGameEntry::MyGameData->TotalHPValue()});
  return Done("属性设置为最佳");
}

std::optional<std::string> SetResolution(IVec2 size) {
  Screen::Get().SetResolution(size);
  return fmt::format("设置分辨率:{0}_{1}", size.x, size.y);
}

// In the order of matching: where one word holds another, the longer or the exact one comes first.
const CommandRow kCommands[] = {
    {"enabledebug", Match::Equals,
     [](auto&, auto) {
       MyGameEntry::Debugger->SetActiveWindow(true);
       return Done("启用日志窗口");
     }},
    {"disabledebug", Match::Equals,
     [](auto&, auto) {
       MyGameEntry::Debugger->SetActiveWindow(false);
       return Done("禁用日志窗口");
     }},
    {"gamespeed", Match::Contains,
     [](auto&, std::string_view argument) -> std::optional<std::string> {
       const std::optional<float> speed = ParseFloat(argument);
       // The finite test is needed besides the limit, because a NaN compares false with everything
       // and would pass the test for more than 100. The text "gamespeed2.5" gives 2.5.
       if (!speed || !std::isfinite(*speed) || *speed > kMaxGameSpeed) return std::nullopt;
       MyGameEntry::Base->SetGameSpeed(*speed);
       // The tip shows the speed that the component reports afterwards, not the number typed.
       return fmt::format("游戏速度：{0}", PlainNumber(MyGameEntry::Base->SpeedOfPlay()));
     }},
    {"addgold", Match::Contains,
     [](auto&, std::string_view argument) -> std::optional<std::string> {
       const std::optional<int> gold = ParseInt(argument);
       // Text that does not read as an integer fires no event and shows no tip.
       if (!gold) return std::nullopt;
       Fire(AddGoldValueEventArgs{.GoldValue = *gold});
       return fmt::format("添加金币：{0}", *gold);
     }},
    {"adddiamond", Match::Contains,
     [](auto&, std::string_view argument) -> std::optional<std::string> {
       const std::optional<int> diamonds = ParseInt(argument);
       if (!diamonds) return std::nullopt;
       Fire(AddDiamondValueEventArgs{.DiamondValue = *diamonds});
       return fmt::format("添加钻石：{0}", *diamonds);
     }},
    {"cleargold", Match::Equals, [](auto&, auto) { return FireAndSay(RequestClearGoldEventArgs{}, "清空金币"); }},
    {"cleardiamond", Match::Equals, [](auto&, auto) { return FireAndSay(RequestClearDiamondEventArgs{}, "清空钻石"); }},
    {"addsoulballviolent", Match::Equals,
     [](auto&, auto) { return AddSoulBall(BattleSoulBallType::Violent, "添加狂暴魂丹"); }},
    {"addsoulballguard", Match::Equals,
     [](auto&, auto) { return AddSoulBall(BattleSoulBallType::Guard, "添加守护魂丹"); }},
    {"addsoulballfistfight", Match::Equals,
     [](auto&, auto) { return AddSoulBall(BattleSoulBallType::FistFight, "添加格斗魂丹"); }},
    {"clearsoulball", Match::Equals,
     [](auto&, auto) { return FireAndSay(RequestClearHeroSoulBallEventArgs{}, "清空全部魂丹"); }},
    {"setsoulballviolent", Match::Contains,
     [](auto&, std::string_view argument) {
       return SetSoulBallTo(BattleSoulBallType::Violent, argument, "设置狂暴魂丹：{0}");
     }},
    {"setsoulballguard", Match::Contains,
     [](auto&, std::string_view argument) {
       return SetSoulBallTo(BattleSoulBallType::Guard, argument, "设置守护魂丹：{0}");
     }},
    {"setsoulballfistfight", Match::Contains,
     [](auto&, std::string_view argument) {
       return SetSoulBallTo(BattleSoulBallType::FistFight, argument, "设置格斗魂丹：{0}");
     }},
    {"gohome", Match::Equals,
     [](auto&, auto) -> std::optional<std::string> {
       const DRScene* village = MyGameEntry::MyDataTable->GetVillageScene();
       // The exception is caught in UseCDKEY and ends as an error in the log, with no scene change
       // asked for.
       if (!village) throw DataError("the scene table has no village");
       Fire(RequestChangeSceneEventArgs{.SceneIndex = village->Id()});
       // An empty tip means that the command was done but has nothing to show; UseCDKEY skips the
       // tip for it.
       return std::string();
     }},
    {"relive", Match::Equals, [](auto&, auto) { return FireAndSay(RequestReliveHeroEventArgs{}, "复活"); }},
    {"best", Match::Equals, Best},
    {"godmode", Match::Equals,
     [](auto&, auto) -> std::optional<std::string> {
       // A toggle: the event asks for the opposite of the present state, and the tip reads the
       // flag again afterwards, so it reports the state after the event.
       Fire(RequestSetHeroGodEventArgs{.Value = !MyGameEntry::MyGameData->God});
       return fmt::format("无敌模式:{0}", MyGameEntry::MyGameData->God ? "True" : "False");
     }},
    {"setframerate", Match::Contains,
     [](auto&, std::string_view argument) -> std::optional<std::string> {
       const std::optional<int> rate = ParseInt(argument);
       // Zero is let through to the component; only negative and unreadable rates are refused.
       if (!rate || *rate < 0) return std::nullopt;
       MyGameEntry::Base->SetFrameRate(*rate);
       return fmt::format("帧率:{0}", MyGameEntry::Base->FrameRate());
     }},
    {"enabletestportal", Match::Equals,
     [](GameManagerComponent& manager, auto) { return SetTestPortal(manager, true, "启用城镇测试传送门"); }},
    {"disabletestportal", Match::Equals,
     [](GameManagerComponent& manager, auto) { return SetTestPortal(manager, false, "禁用城镇测试传送门"); }},
    {"resetresolution", Match::Equals,
     [](auto&, auto) -> std::optional<std::string> {
       // This row must stay ahead of "setresolution", which its own word contains. Matched there,
       // "resetresolution" would leave the argument "re" and be refused.
       const Vec2 size = MyGameEntry::MyUIFill->CachedResetResolution;
       // The cached size is in floats, so each side is rounded to whole pixels, while the tip
       // shows the unrounded size with one decimal.
       Screen::Get().SetResolution(IVec2(RoundToInt(size.x), RoundToInt(size.y)));
       return fmt::format("重置分辨率:{0}", fmt::format("({:.1f}, {:.1f})", size.x, size.y));
     }},
    {"setresolution", Match::Contains,
     [](auto&, std::string_view argument) -> std::optional<std::string> {
       // "setresolution1920x1080" leaves "1920x1080", which splits into 1920 and 1080. The text is
       // already in lower case, so a typed capital X separates as well.
       const std::vector<std::string_view> sides = Split(argument, 'x');
       // Parts after the second are ignored: "1920x1080x60" still sets 1920 by 1080.
       if (sides.size() < 2) return std::nullopt;
       const std::optional<int> width = ParseInt(sides[0]);
       const std::optional<int> height = ParseInt(sides[1]);
       if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
       // Together with the line above this keeps both sides within 1 to 16384 before the screen is
       // touched.
       if (*width > kMaxResolutionSide || *height > kMaxResolutionSide) return std::nullopt;
       return SetResolution({*width, *height});
     }},
    {"enableplayerlog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintPlayerFsmLog, true, "启用玩家状态机日志"); }},
    {"disableplayerlog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintPlayerFsmLog, false, "禁用玩家状态机日志"); }},
    {"enablenpclog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintNPCFsmLog, true, "启用NPC状态机日志"); }},
    {"disablenpclog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintNPCFsmLog, false, "禁用NPC状态机日志"); }},
    {"enableenemylog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintEnemyFsmLog, true, "启用敌人状态机日志"); }},
    {"disableenemylog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintEnemyFsmLog, false, "禁用敌人状态机日志"); }},
    {"enablepartnerlog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintPartnerFsmLog, true, "启用伙伴状态机日志"); }},
    {"disablepartnerlog", Match::Equals,
     [](GameManagerComponent& m, auto) { return SetSwitch(m.PrintPartnerFsmLog, false, "禁用伙伴状态机日志"); }},
    {"settilemapgridsize", Match::Contains,
     [](auto&, std::string_view argument) -> std::optional<std::string> {
       const std::vector<std::string_view> sizes = Split(argument, '_');
       // Exactly two parts are wanted here: "1.5_0.1" gives the transform size 1.5 and the gap
       // 0.1, while a third part refuses the whole argument.
       if (sizes.size() != 2) return std::nullopt;
       const std::optional<float> transform = ParseFloat(sizes[0]);
       const std::optional<float> gap = ParseFloat(sizes[1]);
       // Keeps infinities and NaN out of the event, as no range test follows that would stop them.
       if (!transform || !gap || !std::isfinite(*transform) || !std::isfinite(*gap)) return std::nullopt;
       Fire(RequestSetTileMapSizeEventArgs{.TransformSize = *transform, .GridCellGapSize = *gap});
       return fmt::format("设置瓦片地图大小：{0}_{1}", *transform, *gap);
     }},
    {"enableactivetriggerobjectstatus", Match::Equals,
     [](auto&, auto) {
       return FireAndSay(SetActiveTriggerObjectStatusEventArgs{.Status = true}, "启用激活触发对象状态");
     }},
    {"disableactivetriggerobjectstatus", Match::Equals,
     [](auto&, auto) {
       return FireAndSay(SetActiveTriggerObjectStatusEventArgs{.Status = false}, "禁用激活触发对象状态");
     }},
    {"testdebugerror", Match::Contains,
     [](auto&, std::string_view rest) -> std::optional<std::string> {
       // The text goes in as an argument and not as the format, so braces in it are printed as
       // they are. It has been lowered by then: "testdebugerrorABC" logs "abc".
       Log::Error("{}", rest);
       return fmt::format("测试调试错误日志：{}", rest);
     }},
};

}  // namespace

void GameManagerComponent::OnRequestUserCDKEYEvent(const RequestUserCDKEYEventArgs& e) { UseCDKEY(e.CDKEY); }

// The console's own soul ball commands come back through this event, so they take the same path as
// any other sender.
void GameManagerComponent::OnRequestSetSoulBallCountEvent(const RequestSetSoulBallCountEventArgs& e) {
  SetSoulBall(e.SoulBall, e.SoulBallCount);
}

// Tries the text in a fixed order: gift code, "copyuserid", then the command table for
// administrators. The try block spans all of it, so an exception from a command or a gift is
// logged here and does not reach the form.
void GameManagerComponent::UseCDKEY(const std::string& cdkey) {
  try {
    // Tested before the text is lowered, because the mark is matched with its capitals and the
    // mail box gets the code exactly as typed.
    if (cdkey.find("Gift_UserID_") != std::string::npos) return MyGameEntry::MyMailBox->ExcuteGift(cdkey);
    const std::string text = ToLower(cdkey);
    const std::string userID = MyGameEntry::MyTap->UserID();
    // There is no return after the tip. Other players go on to the log line below, and for an
    // administrator the bare word matches no row of the table.
    if (text.find("copyuserid") != std::string::npos) {
      Desktop::Get().SetClipboard(userID);
      ShowTip(fmt::format("用户ID:{}已复制到系统剪贴板", userID));
    }
    // Everything past this line is for administrators. Their text that matches no row simply runs
    // off the end of the loop.
    if (!IsGM()) return Log::Info("{}", userID);
    for (const CommandRow& command : kCommands) {
      const bool matches =
          command.How == Match::Equals ? text == command.Word : text.find(command.Word) != std::string::npos;
      // The first row that matches ends the search, which is why the order of the table matters.
      if (!matches) continue;
      // Every occurrence of the word is cut out and the rest is joined, so "gamespeed2" and
      // "2gamespeed" both give "2". The string is kept in a local because the command only gets a
      // view of it.
      const std::string argument = command.How == Match::Equals ? "" : ReplaceAll(text, command.Word, "");
      // A refused argument and an empty tip both show nothing, and in both cases the search ends
      // with the return below.
      if (const std::optional<std::string> tip = command.Run(*this, argument); tip && !tip->empty()) ShowTip(*tip);
      return;
    }
  } catch (const std::exception& error) {
    // The default argument of StackTrace is evaluated at this call, so the log names this function
    // and this line, not the place that threw.
    Log::Error("使用兑换码异常：{}\n堆栈跟踪：\n{}", error.what(), StackTrace());
  }
}

// The other kinds keep their counts; the hero's balls are cleared and granted again one by one.
void GameManagerComponent::SetSoulBall(BattleSoulBallType soulBall, int count) {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  // Copied before the clear event below, because the balls to grant again are counted from here
  // and not from what is saved after the clear.
  std::array<int, 3> counts{saved.GetCurrentSoulBallCount(BattleSoulBallType::Violent),
                            saved.GetCurrentSoulBallCount(BattleSoulBallType::Guard),
                            saved.GetCurrentSoulBallCount(BattleSoulBallType::FistFight)};
  // Slots 0, 1 and 2 stand for the enum values 1, 2 and 3. The order of the array above and the
  // cast back in the loop both rest on those values.
  const int slot = static_cast<int>(soulBall) - 1;
  // Checked again here, since events from other senders, Best among them, arrive without the
  // console's check. It comes before the clear, so a refused request leaves the balls as they are.
  if (slot < 0 || slot > 2 || count < 0 || count > kMaxSoulBallCount) return;
  counts[slot] = count;
  // With counts of 2, 1 and 0, setting Guard to 3 makes them 2, 3 and 0: one clear event, then
  // five grants.
  Fire(RequestClearHeroSoulBallEventArgs{}, this);
  for (int kind = 0; kind < 3; ++kind) {
    for (int ball = 0; ball < counts[kind]; ++ball) {
      // One event grants one ball, so a count of 0 fires nothing for its kind.
      Fire(RequestEnableSoulBallPropertyEventArgs{.SoulBall = static_cast<BattleSoulBallType>(kind + 1)}, this);
    }
  }
}

}  // namespace qv
