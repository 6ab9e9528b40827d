// What the mediation service calls back on, from any thread: each only queues events and log lines.
#pragma once

#include "sdk/ads/ad_mediation.h"

namespace qv {

// Keeps no state of its own: the outcome goes into the static TopOnComponent::Initiaed and an
// event, so it needs no component to report to.
class InitListener : public AdMediation::InitListener {
 public:
  void initSuccess() override;
  void initFail(const std::string& message) override;
};

// Waits for the service's answer on where the player is, and may open the consent dialog on the
// same service.
class GetLocationListener : public AdMediation::LocationListener {
 public:
  explicit GetLocationListener(AdMediation& sdk) : m_sdk(sdk) {}
  void didGetUserLocation(int location) override;

 private:
  // Not owned: the service has to outlive this listener, because the answer is handled through it.
  AdMediation& m_sdk;
};

// Logs what the service says about each placement; the game acts only on its six notices.
class ATCallbackListener : public AdMediation::VideoListener {
 public:
  void onRewardedVideoAdLoaded(const std::string& placementId) override;
  // The code and message are put on lines of their own in the log, below the label and placement
  // id.
  void onRewardedVideoAdLoadFail(const std::string& placementId, const std::string& code,
                                 const std::string& message) override;
  void onRewardedVideoAdPlayStart(const std::string& placementId) override;
  void onRewardedVideoAdPlayEnd(const std::string& placementId) override;
  void onRewardedVideoAdPlayFail(const std::string& placementId, const std::string& code,
                                 const std::string& message) override;
  // The rewarded flag does not reach the log; a payout is reported separately through onReward.
  void onRewardedVideoAdPlayClosed(const std::string& placementId, bool rewarded) override;
  void onRewardedVideoAdPlayClicked(const std::string& placementId) override;
  void onReward(const std::string& placementId) override;
  void startLoadingADSource(const std::string& placementId) override;
  void finishLoadingADSource(const std::string& placementId) override;
  void failToLoadADSource(const std::string& placementId, const std::string& code, const std::string& message) override;
  void startBiddingADSource(const std::string& placementId) override;
  void finishBiddingADSource(const std::string& placementId) override;
  void failBiddingADSource(const std::string& placementId, const std::string& code,
                           const std::string& message) override;
};

}  // namespace qv
