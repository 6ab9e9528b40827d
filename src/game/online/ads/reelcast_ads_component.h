// The fallback video-ad network: MyGameEntry::MyReelcastAds. One record per support-ad label holds its ad unit's
// state and the callbacks of its current show; a completed show pays, whether watched or skipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "game/events/online_events.h"
#include "sdk/ads/video_ads.h"

namespace qv {

QV_ENUM(ReelcastAdsStatus, Null = 0, Loaded = 1, LoadFailed = 2, ShowClick = 3, ShowStart = 4, ShowComplete = 5,
        ShowFailed = 6);

struct ReelcastAdsInitCallBackEventArgs : Event<ReelcastAdsInitCallBackEventArgs> {
  bool Result = false;
};
struct RequestUpdateReelcastAdStatusEventArgs : Event<RequestUpdateReelcastAdStatusEventArgs> {
  std::string AdLabel;
  std::string AdId;  // as the service reported it
  ReelcastAdsStatus Status = ReelcastAdsStatus::Null;
};
struct RequestReloadReelcastAdEventArgs : Event<RequestReloadReelcastAdEventArgs> {
  std::string AdLabel;
  std::string AdID;
};

// The service calls these on any thread; they only queue.
class ReelcastAdsInitListener : public VideoAds::InitListener {
 public:
  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& error, const std::string& message) override;
};

class ReelcastAdsLoadListener : public VideoAds::LoadListener {
 public:
  ReelcastAdsLoadListener(std::string adLabel, std::string adID) : AdLabel(std::move(adLabel)), AdID(std::move(adID)) {}
  void OnReelcastAdsAdLoaded(const std::string& adUnitId) override;
  void OnReelcastAdsFailedToLoad(const std::string& adUnitId, const std::string& error,
                                 const std::string& message) override;

  const std::string AdLabel;
  const std::string AdID;
};

class ReelcastAdsShowListener : public VideoAds::ShowListener {
 public:
  ReelcastAdsShowListener(std::string adLabel, std::string adID) : AdLabel(std::move(adLabel)), AdID(std::move(adID)) {}
  void OnReelcastAdsShowClick(const std::string& adUnitId) override;
  void OnReelcastAdsShowStart(const std::string& adUnitId) override;
  void OnReelcastAdsShowComplete(const std::string& adUnitId, const std::string& completion) override;
  void OnReelcastAdsShowFailure(const std::string& adUnitId, const std::string& error,
                                const std::string& message) override;

  const std::string AdLabel;
  const std::string AdID;
};

struct ReelcastAdsData {
  int RetryCount = 3;  // reloads left after failed loads, for the whole run
  std::string AdLabel;
  std::string ReelcastAdsID;
  ReelcastAdsStatus Status = ReelcastAdsStatus::Null;
  SupportAdCallBack DOnShowCallBack;
  SupportAdCallBack DOnRewardCallBack;
  SupportAdCallBack DOnCloseCallBack;
  std::shared_ptr<ReelcastAdsLoadListener> LoadListener;
  std::shared_ptr<ReelcastAdsShowListener> ShowListener;
};

class ReelcastAdsComponent : public FrameworkComponent {
 public:
  // The ad account's game ids.
  std::string AndroidGameID;
  std::string IosGameID;
  // Built at the first successful initialisation; it outlives a restart within the process, as the service does.
  static inline std::vector<ReelcastAdsData> ReelcastAdsDatas;
  bool TestMode = false;
  bool InitResult = false;
  // A service that is not supported here, unless another is put here before the component starts.
  std::unique_ptr<VideoAds> Sdk;

  void Describe(Fields& fields) override;

  const std::string& CurrentGameID() const;
  bool IsReady(const std::string& adLabel) const;
  void ShowAd(const std::string& label, SupportAdCallBack onShow, SupportAdCallBack onReward,
              SupportAdCallBack closeCallBack);
  void LoadAdLabel(const std::string& adLabel) { LoadAdID(GetAdID(adLabel)); }
  void InitReelcastAds();

  // Null or empty when nothing matches.
  ReelcastAdsData* operator[](const std::string& adID);
  std::string GetAdID(const std::string& adLabel) const;
  std::string GetAdLabel(const std::string& adID) const;
  std::shared_ptr<ReelcastAdsLoadListener> GetLoadListener(const std::string& adId) const;
  std::shared_ptr<ReelcastAdsShowListener> GetShowListener(const std::string& adId) const;

 private:
  void OnStarted() override;
  void OnReelcastAdsInitCallBackEvent(const ReelcastAdsInitCallBackEventArgs& e);
  void OnRequestUpdateReelcastAdStatusEvent(const RequestUpdateReelcastAdStatusEventArgs& e);
  void OnRequestReloadReelcastAdEvent(const RequestReloadReelcastAdEventArgs& e) { LoadAdID(e.AdID); }
  void LoadAdID(const std::string& id);
  const ReelcastAdsData* Find(auto matches) const;
};

}  // namespace qv
