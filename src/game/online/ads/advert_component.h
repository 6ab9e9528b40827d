// The front for rewarded support videos: MyGameEntry::MyAd. It answers RequestPlaySupportADEventArgs, keeps the daily
// cap and the cool-down between ads, and plays one of three labels on the mediation network, or else on the fallback.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "game/events/online_events.h"

namespace qv {

class AdvertComponent : public FrameworkComponent {
 public:
  std::vector<std::string> DailySupportADIDs{"PlayerSupport_Pangolin_0", "PlayerSupport_Pangolin_1",
                                             "PlayerSupport_Pangolin_2"};
  // Scaled game seconds at which the last ad was let through; the first request is never in cool-down.
  float CachedWatchADTimePoint = std::numeric_limits<float>::lowest();

  void ShowAd(const std::string& adLabel, SupportAdCallBack showCallBack, SupportAdCallBack rewardCallBack,
              SupportAdCallBack closeCallBack);
  void SetMute(bool status);

 private:
  void OnStarted() override;
  void OnRequestPlaySupportADEvent(const RequestPlaySupportADEventArgs& e);
};

}  // namespace qv
