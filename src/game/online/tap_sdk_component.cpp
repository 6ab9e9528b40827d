/*
 * Runs login, status check and logout for a store account through the service in Sdk, and keeps
 * the answers beside the profile saved in the settings. A check or a login fills MyAccess,
 * MyProfile and MyData, sets IsLogined and queues events. A check is then settled by
 * StopCheckTapLoginStatus, which can fall back on the saved profile and announces the result
 * again. OnStarted has to run first, since it makes Sdk usable; OnStartInitGameData then loads the
 * saved profile and initialises the login.
 */
#include "game/online/tap_sdk_component.h"

#include "engine/core/text.h"
#include "framework/framework.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/events/startup_events.h"
#include "game/online/device_id_component.h"
#include "game/online/online_support.h"
#include "game/services/utilities/stack_trace.h"
#include "sdk/device/device.h"
#include "sdk/login/local_login.h"

namespace qv {
namespace {

constexpr std::string_view kSaveKey = "TapData";

const std::string& DeviceID() { return MyGameEntry::MyDeviceID->DeviceID; }

// A code without a case of its own falls through to the last line, which gives the number, the
// message and the trace instead of a fixed text.
std::string Explain(const LoginError& error, const std::string& trace) {
  switch (error.Code) {
    case LoginErrorCode::Undefined: return "未知登录错误";
    case LoginErrorCode::NotInitialised: return "登录未初始化";
    case LoginErrorCode::BindingCancelled: return "取消登录绑定";
    case LoginErrorCode::BindingError: return "登录绑定错误";
    case LoginErrorCode::InvalidLoginState: return "无效登录状态登出";
    case LoginErrorCode::Kicked: return "被踢登出";
    case LoginErrorCode::BridgeExecution: return "登录桥接处理";
    case LoginErrorCode::LoginCancelled: return "取消登录";
  }
  return fmt::format("登录错误:{0} message:{1}\n{2}", error.Code, error.what(), trace);
}

}  // namespace

void TapSDKComponent::Describe(Fields& fields) {
  fields("ClientID", ClientID);
  fields("ServerURL", ServerURL);
  fields("Region", Region);
  fields("CheckLoginStatusTimeOut", CheckLoginStatusTimeOut);
}

void TapSDKComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &TapSDKComponent::OnStartInitGameData);
  Subscribe<SaveGameDataEventArgs>(this, &TapSDKComponent::OnSaveGameData);
  Subscribe<RequestTapTapLoginEventArgs>(this, [this] { StartRoutine(Login()); });
  Subscribe<RequestTapTapLogOutEventArgs>(this, &TapSDKComponent::OnRequestLogOut);
  Subscribe<RequestCheckTapLoginStatusEventArgs>(this, &TapSDKComponent::OnRequestCheckLoginStatus);
  Subscribe<TapLoginDataChangedEventArgs>(this, &TapSDKComponent::OnLoginDataChanged);
  Subscribe<TapLoginSuccessEventArgs>(this, &TapSDKComponent::StartDownLoadUserHead);
  // BootstrapSdk uses Sdk without a check, so it is filled first. Making the local login also
  // reads the device id, so MyDeviceID must be set by now.
  if (!Sdk) Sdk = std::make_unique<LocalLogin>(online::DataFolder(), DeviceID());
  BootstrapSdk();
}

// The outcome, good or bad, is kept as text in InitTapSDKException until OnStartInitGameData logs
// it. A std::exception ends here, so the component still starts.
void TapSDKComponent::BootstrapSdk() {
  try {
    const std::string clientToken = EnvironmentOr("QUORVANE_LOGIN_CLIENT_TOKEN");
    Sdk->Bootstrap({.ClientID = ClientID, .ClientToken = clientToken, .ServerURL = ServerURL, .Region = Region});
    InitTapSDKException = "开始初始化TapSDK\n\n初始化TapSDK完成";
  } catch (const std::exception& error) {
    InitTapSDKException = fmt::format("初始化TapSDK异常：{}\n堆栈跟踪：{}", error.what(), StackTrace());
  }
}

void TapSDKComponent::OnStartInitGameData() {
  Log::Debug("{}", InitTapSDKException);
  MyData = online::ReadSaved<TapData>(kSaveKey);
  // Saving at once rewrites the setting with the profile alone, so a token in the loaded data does
  // not stay there.
  OnSaveGameData();
  Guarded("Initialising the login", [this] {
    const DRServerConfig& server = online::ServerConfig();
    Sdk->InitLogin({server.TapClientID, server.TapLoginIsCN, server.TapLoginIsRoundCorner});
  });
}

void TapSDKComponent::OnSaveGameData() {
  MyGameEntry::Setting->SetObject(kSaveKey, TapData{.ProfileData = MyData.ProfileData});
}

// A slash in the openid is replaced, so "ab/c" gives "ab_c". Compare accounts by openid, as
// IsLoginConfirmed does, not by this text.
std::string TapSDKComponent::UserID() const {
  const std::string& openid = MyData.ProfileData.openid;
  return openid.empty() ? DeviceID() : ReplaceAll(openid, "/", "_");
}

std::string TapSDKComponent::UserName() const {
  return MyData.ProfileData.name.empty() ? DeviceID() : MyData.ProfileData.name;
}

bool TapSDKComponent::HasLoginData() const {
  const LoginProfile& profile = MyData.ProfileData;
  return !profile.openid.empty() && !profile.avatar.empty() && !profile.name.empty();
}

// An IsLogined without a value does not equal true, so nobody is confirmed while a check or a
// login is still open.
bool TapSDKComponent::IsLoginConfirmed() const {
  return IsLogined == true && MyProfile && MyProfile->openid == MyData.ProfileData.openid;
}

// Offline, a complete saved profile sets IsLogined but leaves MyProfile empty: UserID then gives
// the saved openid, and this gives the device id.
std::string TapSDKComponent::TrustedUserID() const { return IsLoginConfirmed() ? UserID() : DeviceID(); }

void TapSDKComponent::FillAccessTokenData(const AccessToken& token) {
  MyAccess = token;
  MyData.AccessTokenData = TapAccessTokenData(token);
}

// An empty answer clears MyProfile, which ends the confirmation, but leaves the saved profile in
// MyData for offline use.
void TapSDKComponent::FillProfileData(const std::optional<LoginProfile>& profile) {
  MyProfile = profile;
  if (!profile) return;
  MyData.ProfileData = TapProfileData(*profile);
  Log::Debug("填充简介数据：\n{0}    {1}", MyData.ProfileData.JsonData, Clock::Time());
}

void TapSDKComponent::OnRequestCheckLoginStatus() {
  // A request made while a check is running is dropped; its caller still gets the events of the
  // running one.
  if (std::exchange(ExcutingCheckLoginStatus, true)) return;
  CheckTapLoginTask.Start(*this, CheckLoginStatus());
  // A check that takes even one frame is settled only when its whole time is up.
  if (CheckTapLoginTask.IsRunning()) {
    m_corWaitCheckLoginTimeOut.Start(*this, SettleCheckAfter(CheckLoginStatusTimeOut));
  } else {
    StopCheckTapLoginStatus();
  }
}

Routine TapSDKComponent::CheckLoginStatus() {
  IsLogined.reset();
  try {
    const auto token = Sdk->GetAccessToken();
    co_await token.Arrival();
    if (token.Get()) {
      FillAccessTokenData(*token.Get());
      // Set before the profile is fetched: if the time runs out in between,
      // StopCheckTapLoginStatus finds a token and a login, and leaves both alone.
      IsLogined = true;
      const auto profile = Sdk->FetchProfile();
      co_await profile.Arrival();
      FillProfileData(profile.Get());
    }
  } catch (const std::exception&) {
    IsLogined = false;
  }
  // Without a token IsLogined still has no value here, so these events can arrive before the
  // result is final. With a time-out of 5, an answer after 1 second is announced then, and again
  // at 5 seconds.
  ExcutingCheckLoginStatus = false;
  Queue(CheckTapLoginStatusFinishedEventArgs{}, this);
  Queue(TapLoginDataChangedEventArgs{}, this);
}

Routine TapSDKComponent::SettleCheckAfter(float seconds) {
  co_await Seconds(seconds);
  StopCheckTapLoginStatus();
}

void TapSDKComponent::StopCheckTapLoginStatus() {
  ExcutingCheckLoginStatus = false;
  // A login in progress or a token received keeps its state. Otherwise the saved profile decides:
  // a complete one gives true, even after an exception set false, and an incomplete one is wiped
  // and gives false.
  const bool settledByLogin = ExcutingLogin || (IsLogined == true && MyAccess);
  if (!settledByLogin) {
    if (!HasLoginData()) ResetData();
    IsLogined = HasLoginData();
  }
  Fire(CheckTapLoginStatusFinishedEventArgs{}, this);
  Fire(TapLoginDataChangedEventArgs{}, this);
}

Routine TapSDKComponent::Login() {
  online::QueueLogLine("即将开始Tap登录");
  ExcutingLogin = true;
  IsLogined.reset();
  try {
    const auto token = Sdk->Login();
    co_await token.Arrival();
    FillAccessTokenData(token.Get());
    const auto profile = Sdk->FetchProfile();
    co_await profile.Arrival();
    FillProfileData(profile.Get());
    IsLogined = true;
    online::QueueLogLine("Tap登录完成");
    // Queued ahead of the change event: if they are delivered in this order, the download is
    // already running when OnLoginDataChanged looks, and the older picture file is not loaded.
    Queue(TapLoginSuccessEventArgs{}, this);
  } catch (const std::exception& error) {
    IsLogined = false;
    const std::string trace = StackTrace();
    // Only a LoginError carries a code, so other exceptions send no fail event and show up just in
    // the log line and the change event.
    if (const auto* refusal = dynamic_cast<const LoginError*>(&error)) ReportLoginError(*refusal, trace);
    online::QueueLogLine(fmt::format("Tap登录异常！错误消息：{}\n堆栈跟踪：{}", error.what(), trace));
  }
  ExcutingLogin = false;
  Queue(TapLoginDataChangedEventArgs{}, this);
}

void TapSDKComponent::ReportLoginError(const LoginError& error, const std::string& trace) {
  Log::Debug("{}", Explain(error, trace));
  Queue(TapLoginFailEventArgs{.ErrorCode = static_cast<int>(error.Code)}, this);
  online::QueueLogLine(
      fmt::format("Tap登录失败：{0}，\n错误消息：{1}，\n堆栈跟踪：{2}", error.Code, error.what(), trace));
}

// TapLogOut is silent, so both events are fired here, after the data is cleared.
// OnLoginDataChanged then finds no avatar and loads no picture.
void TapSDKComponent::OnRequestLogOut() {
  TapLogOut();
  Fire(TapLoginDataChangedEventArgs{}, this);
  Fire(UserHeadChangedEventArgs{}, this);
}

void TapSDKComponent::TapLogOut() {
  Sdk->Logout();
  ResetData();
}

void TapSDKComponent::ResetData() {
  // The downloads stop before the picture is cleared, or one that finished later would put the old
  // picture back through SetUserHead.
  m_corDownLoadWebHead.Stop();
  m_corDownLoadLocalHead.Stop();
  MyAccess.reset();
  MyProfile.reset();
  UserHeadTexture2D.reset();
  UserHeadSprite.reset();
  IsLogined = false;
  MyData = {};
}

}  // namespace qv
