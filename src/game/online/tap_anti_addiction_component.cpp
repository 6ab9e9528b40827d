/*
 * Decides whether the current user may play, from a saved list of cleared users and the kit's last
 * status code. Game data initialisation loads the list and sets up the kit; a login change or an
 * explicit request then starts a check through StartUp. The answer comes back in OnKitStatus,
 * which updates the code and the list and announces the change. AllowGame reads the result at any
 * time without waiting for the kit. Focus changes tell the kit when play begins and pauses.
 */
#include "game/online/tap_anti_addiction_component.h"

#include "framework/base/base_component.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/online/online_support.h"
#include "game/online/tap_sdk_component.h"
#include "game/ui/base/child.h"
#include "game/ui/base/form_text.h"

namespace qv {
namespace {

constexpr std::string_view kSaveKey = "MyAntiAddictionData";
// Ahead of the save data's focus hook.
constexpr int kFocusPriority = 1;

std::string UserID() { return MyGameEntry::MyTap->UserID(); }

// Used for the log alone; an unknown code gives an empty text.
std::string_view MeaningOf(int code) {
  switch (code) {
    case kMayPlay: return "玩家登录后判断当前玩家可以进行游戏";
    case kLoggedOutOfKit: return "退出账号";
    case kSwitchAccount: return "点击切换账号按钮（v1.0.2 新增）";
    case kMinorMayNotPlay: return "未成年玩家当前无法进行游戏";
    case kMinorMayPlay: return "未成年允许游戏弹窗";
    case kIdentityWindowClosed: return "实名过程中点击了关闭实名窗";
    default: return {};
  }
}

}  // namespace

void TapAntiAddictionComponent::Describe(Fields& fields) {
  fields("EnableTapTapAntiAddiction", EnableTapTapAntiAddiction);
  fields("UseTimeLimit", useTimeLimit);
  fields("UsePaymentLimit", usePaymentLimit);
  fields("ShowSwitchAccount", showSwitchAccount);
}

void TapAntiAddictionComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &TapAntiAddictionComponent::OnStartInitGameData);
  Subscribe<SaveGameDataEventArgs>(this, &TapAntiAddictionComponent::OnSaveGameData);
  Subscribe<TapLoginDataChangedEventArgs>(this, &TapAntiAddictionComponent::OnLoginDataChanged);
  Subscribe<RequestTapTapAntiAddictionEventArgs>(this, &TapAntiAddictionComponent::OnRequestCheck);
  MyGameEntry::Base->AddApplicationFocusEvent(kFocusPriority,
                                              {this, &TapAntiAddictionComponent::OnApplicationFocusChangedCallBack});
}

void TapAntiAddictionComponent::OnApplicationFocusChangedCallBack(bool focused) { focused ? EnterGame() : LeaveGame(); }

// Each call on Kit in this component is made behind this test, and a new one needs it too.
bool TapAntiAddictionComponent::UsesKit() const { return EnableTapTapAntiAddiction && !online::IsDevelopmentRun(); }

void TapAntiAddictionComponent::OnStartInitGameData() {
  MyData = online::ReadSaved<AntiAddictionData>(kSaveKey);
  // Written back at once, so a missing or unreadable save is replaced by an empty list.
  OnSaveGameData();
  if (!UsesKit()) return;
  Kit->Init({.GameIdentifier = online::ServerConfig().TapClientID,
             .UseTimeLimit = useTimeLimit,
             .UsePaymentLimit = usePaymentLimit,
             .ShowSwitchAccount = showSwitchAccount,
             .OnStatus = {this, &TapAntiAddictionComponent::OnKitStatus},
             .OnError = {this, &TapAntiAddictionComponent::OnKitError}});
  Log::Debug("剩余游戏时长：{0}", Kit->RemainingTime());
}

void TapAntiAddictionComponent::OnSaveGameData() { MyGameEntry::Setting->SetObject(kSaveKey, MyData); }

bool TapAntiAddictionComponent::IsCleared(const std::string& userID) const {
  return std::ranges::count(MyData.CachedUserIDs, userID) > 0;
}

bool TapAntiAddictionComponent::AntiAddictioned() const { return !EnableTapTapAntiAddiction || IsCleared(UserID()); }

int TapAntiAddictionComponent::RemainTime() const {
  const int remaining = UsesKit() ? Kit->RemainingTime() : -1;
  // A negative time means no limit and becomes the largest int, while 0 stays 0 and means the time
  // is used up.
  return remaining < 0 ? std::numeric_limits<int>::max() : remaining;
}

bool TapAntiAddictionComponent::AllowGame() const {
  if (AntiAddictioned()) return true;
  switch (StatusCode) {
    case kLoggedOutOfKit:
    case kSwitchAccount:
    // These codes carry no verdict on playing, so the time left decides: 0 refuses, and -1 from
    // the kit, turned into the largest int, allows. Of the other codes only kMinorMayNotPlay
    // refuses, so the initial 0 allows.
    case kIdentityWindowClosed: return RemainTime() > 0;
    default: return StatusCode != kMinorMayNotPlay;
  }
}

void TapAntiAddictionComponent::ShowTip() const {
  if (StatusCode != kMinorMayNotPlay) return;
  PlayButtonSound(UISoundID::Disable);
  qv::ShowTip(Localize("AntiAddictionTip_1030"));
}

void TapAntiAddictionComponent::OnLoginDataChanged() {
  // A verdict on the previous user must not apply to the new one, so it is dropped before any of
  // the returns below.
  if (UserID() != m_kitUserID) StatusCode = 0;
  // No check starts without a login state, for a user with nothing left to check, or while this
  // user's check is still unanswered. OnRequestCheck skips these tests.
  if (!MyGameEntry::MyTap->IsLogined.has_value() || AntiAddictioned() || CachedStartUpUserID == UserID()) return;
  Log::Debug("Tap登录数据变化事件 启用防沉迷");
  StartUp();
}

void TapAntiAddictionComponent::OnRequestCheck() {
  Log::Debug("请求Tap防沉迷事件 启用防沉迷");
  StartUp();
}

void TapAntiAddictionComponent::StartUp() {
  if (!UsesKit()) return;
  // Both are set before the call, so a callback made during it already finds the user. The answer
  // clears CachedStartUpUserID but leaves m_kitUserID.
  m_kitUserID = CachedStartUpUserID = UserID();
  Kit->StartUp(true, m_kitUserID);
}

void TapAntiAddictionComponent::EnterGame() {
  if (UsesKit()) Kit->EnterGame();
}

void TapAntiAddictionComponent::LeaveGame() {
  if (UsesKit()) Kit->LeaveGame();
}

void TapAntiAddictionComponent::OnKitStatus(std::optional<int> code) {
  CachedStartUpUserID.clear();
  if (code) {
    // The user may have changed since the check began. If A was asked about and B, already
    // cleared, has logged in, kMayPlay adds A to the list and leaves StatusCode alone.
    if (m_kitUserID == UserID()) StatusCode = *code;
    // An empty id is never added, as it would clear everyone who is not logged in. The addition is
    // saved with the next SaveGameDataEventArgs.
    if (*code == kMayPlay && !m_kitUserID.empty() && !IsCleared(m_kitUserID))
      MyData.CachedUserIDs.push_back(m_kitUserID);
    if (*code == kIdentityWindowClosed) Log::Error("初始化防沉迷回调   剩余游戏时长：{0}", RemainTime());
    Log::Debug("初始化防沉迷回调：{0}   {1}", *code, MeaningOf(*code));
  } else {
    Log::Error("初始化防沉迷回调 data == null");
  }
  Fire(AntiAddictionStatusChangedEventArgs{}, this);
}

void TapAntiAddictionComponent::OnKitError(const std::string& message) {
  // Ends the wait, so the next login change can start a check for the same user again.
  CachedStartUpUserID.clear();
  Log::Error("初始化防沉迷错误回调:{}", message);
}

}  // namespace qv
