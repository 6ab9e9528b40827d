// Ties the player to a store account: MyGameEntry::MyTap. Forms ask with the events of online_events.h, and every
// result comes back as an event.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "game/online/tap_data.h"

namespace qv {

struct TapLoginSuccessEventArgs : Event<TapLoginSuccessEventArgs> {};
struct TapLoginFailEventArgs : Event<TapLoginFailEventArgs> {
  int ErrorCode = 0;
};

class TapSDKComponent : public FrameworkComponent {
 public:
  std::string ClientID;
  std::string ServerURL;
  LoginRegion Region = LoginRegion::Domestic;
  float CheckLoginStatusTimeOut = 5;
  // The local login, unless another is put here before the component starts.
  std::unique_ptr<LoginService> Sdk;

  TapData MyData;
  // What the service itself answered in this run.
  std::optional<AccessToken> MyAccess;
  std::optional<LoginProfile> MyProfile;
  // No value until a check or a login has settled it. Offline, a complete saved profile counts as logged in.
  std::optional<bool> IsLogined;
  bool ExcutingLogin = false;
  bool ExcutingCheckLoginStatus = false;
  // Null without an avatar.
  TexturePtr UserHeadTexture2D;
  SpritePtr UserHeadSprite;

  // Both are the device id when the profile has none.
  std::string UserID() const;
  std::string UserName() const;
  bool HasLoginData() const;
  // The saved profile can be edited, so rights go only to an account that the service has confirmed in this run.
  bool IsLoginConfirmed() const;
  // The user id of a confirmed account, or else the device id.
  std::string TrustedUserID() const;

  bool ExcutingDownLoadUserHead() const { return m_corDownLoadWebHead.IsRunning(); }
  bool ExcutingLoadLocalUserHead() const { return m_corDownLoadLocalHead.IsRunning(); }
  static std::filesystem::path UserHeadFilePath();

  // Neither fires events.
  void TapLogOut();
  void ResetData();

  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;
  void BootstrapSdk();
  void OnStartInitGameData();
  void OnSaveGameData();
  void FillAccessTokenData(const AccessToken& token);
  void FillProfileData(const std::optional<LoginProfile>& profile);

  void OnRequestCheckLoginStatus();
  Routine CheckLoginStatus();
  Routine SettleCheckAfter(float seconds);
  void StopCheckTapLoginStatus();

  Routine Login();
  void ReportLoginError(const LoginError& error, const std::string& trace);
  void OnRequestLogOut();

  void OnLoginDataChanged();
  void StartDownLoadUserHead();
  Routine DownLoadUserHead(std::string address);
  Routine LoadLocalUserHead();
  void SetUserHead(SpritePtr sprite);

  std::string InitTapSDKException;
  RoutineSlot CheckTapLoginTask;
  RoutineSlot m_corWaitCheckLoginTimeOut;
  RoutineSlot m_corDownLoadWebHead;
  RoutineSlot m_corDownLoadLocalHead;
};

}  // namespace qv
