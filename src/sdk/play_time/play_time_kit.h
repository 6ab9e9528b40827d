// The kit that limits how long minors play. It runs its own screens, and answers on the main thread.
#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace qv {

// A kit may send other codes as well.
enum PlayTimeStatus {
  kMayPlay = 500,
  kLoggedOutOfKit = 1000,
  kSwitchAccount = 1001,
  kMinorMayNotPlay = 1030,
  kMinorMayPlay = 1095,
  kIdentityWindowClosed = 9002,
};

class PlayTimeKit {
 public:
  struct Setup {
    std::string GameIdentifier;
    bool UseTimeLimit = false;
    bool UsePaymentLimit = false;
    bool ShowSwitchAccount = false;
    Callback<void(std::optional<int> code)> OnStatus;
    Callback<void(const std::string& message)> OnError;
  };

  virtual ~PlayTimeKit() = default;

  virtual void Init(const Setup& setup) = 0;
  virtual void StartUp(bool useTapLogin, const std::string& userID) = 0;
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
  // Negative means no limit.
  virtual int RemainingTime() const = 0;
};

// Where no limits apply: everybody may play, for as long as they like.
class UnlimitedPlayTime : public PlayTimeKit {
 public:
  void Init(const Setup& setup) override { m_setup = setup; }
  void StartUp(bool, const std::string&) override { m_setup.OnStatus(kMayPlay); }
  void EnterGame() override {}
  void LeaveGame() override {}
  int RemainingTime() const override { return -1; }

 private:
  Setup m_setup;
};

}  // namespace qv
