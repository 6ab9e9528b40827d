// Asks the minors' play-time kit whether the player may enter the game: MyGameEntry::MyTaa. While the kit is silent,
// they may. A development run never starts it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "sdk/play_time/play_time_kit.h"

namespace qv {

struct RequestTapTapAntiAddictionEventArgs : Event<RequestTapTapAntiAddictionEventArgs> {};
struct AntiAddictionStatusChangedEventArgs : Event<AntiAddictionStatusChangedEventArgs> {};

struct AntiAddictionData {
  // Those whom the kit has cleared to play, for good.
  std::vector<std::string> CachedUserIDs;

  void Describe(Fields& fields) { fields("CachedUserIDs", CachedUserIDs); }
};

class TapAntiAddictionComponent : public FrameworkComponent {
 public:
  bool EnableTapTapAntiAddiction = true;
  bool useTimeLimit = false;
  bool usePaymentLimit = false;
  bool showSwitchAccount = false;
  std::unique_ptr<PlayTimeKit> Kit = std::make_unique<UnlimitedPlayTime>();

  AntiAddictionData MyData;
  // The kit's last word on the current user; 0 before it has spoken.
  int StatusCode = 0;

  // Nothing is left to check.
  bool AntiAddictioned() const;
  int RemainTime() const;
  bool AllowGame() const;
  // Tells a minor why the game does not start.
  void ShowTip() const;

  void StartUp();
  void EnterGame();
  void LeaveGame();

  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;
  bool UsesKit() const;
  bool IsCleared(const std::string& userID) const;
  void OnStartInitGameData();
  void OnSaveGameData();
  void OnLoginDataChanged();
  void OnRequestCheck();
  void OnKitStatus(std::optional<int> code);
  void OnKitError(const std::string& message);
  // Play time counts only while the window has the focus.
  void OnApplicationFocusChangedCallBack(bool focused);

  // Whom the kit's answers are about.
  std::string m_kitUserID;
  // The same, but only until it has answered.
  std::string CachedStartUpUserID;
};

}  // namespace qv
