// The rewarded-video mediation network: MyGameEntry::MyTopOn. It initialises the service, keeps a video loaded for
// each support-ad label, reloads within a budget, plays a label for the ad front and pays through its callbacks.
// Whatever the service says arrives as queued events, so every decision is taken on the main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "game/events/online_events.h"
#include "sdk/ads/ad_mediation.h"

namespace qv {

struct InitiaTopOnSDKSuccessEventArgs : Event<InitiaTopOnSDKSuccessEventArgs> {};
struct InitiaTopOnSDKFaileEventArgs : Event<InitiaTopOnSDKFaileEventArgs> {};
struct RequestLoadAllTopOnAdEventArgs : Event<RequestLoadAllTopOnAdEventArgs> {};
// Each carries a placement id.
struct RequestLoadTopOnAdEventArgs : Event<RequestLoadTopOnAdEventArgs> {
  std::string AdID;
};
struct RequestAutoReLoadTopOnAdEventArgs : Event<RequestAutoReLoadTopOnAdEventArgs> {
  std::string AdID;
};
struct TopOnAdStartPlayEventArgs : Event<TopOnAdStartPlayEventArgs> {
  std::string AdID;
};
struct TopOnAdCloseEventArgs : Event<TopOnAdCloseEventArgs> {
  std::string AdID;
};
struct TopOnAdRewardEventArgs : Event<TopOnAdRewardEventArgs> {
  std::string AdID;
};

class ATCallbackListener;

class TopOnComponent : public FrameworkComponent {
 public:
  // The ad account's; the key comes from QUORVANE_ADS_APP_KEY and is never logged.
  std::string AppIDAndroid;
  std::string AppIDIOS;
  std::string AppKey;
  // Label to placement id, in this order.
  OrderedMap<std::string, std::string> AdLabelAndCodeIds;
  // Placement id to the automatic reloads left; a close gives the full budget back.
  OrderedMap<std::string, int> ReLoadAdCount;
  int MaxReLoadCount = 3;
  int MaxReInitCount = 3;
  SupportAdCallBack DShowCallBack;
  SupportAdCallBack DRewardCallBack;
  SupportAdCallBack DCloseCallBack;
  // Survives a restart within the process, as the service does.
  static inline bool Initiaed = false;
  // A service with no ads, unless another is put here before the component starts.
  std::unique_ptr<AdMediation> Sdk;

  void Describe(Fields& fields) override;

  // Leaves the service in use for this one and initialises it, as a start does.
  void ChangeSdk(std::unique_ptr<AdMediation> sdk);
  bool IsReady(const std::string& adLabel) const;
  void ShowAd(const std::string& adLabel, SupportAdCallBack showCallBack, SupportAdCallBack rewardCallBack,
              SupportAdCallBack closeCallBack);
  void LoadAdLabel(const std::string& adLabel) { LoadAdID(GetAdID(adLabel)); }
  // Empty when there is none.
  std::string GetAdID(const std::string& adLabel) const;
  std::string GetAdLabel(const std::string& adID) const;

 private:
  void OnStarted() override;
  void OnDisabled() override { RemoveListener(); }

  void InitiaTopOnSDK();
  void OnInitiaTopOnSDKSuccessEvent();
  void OnInitiaTopOnSDKFaileEvent();
  void OnRequestLoadAllTopOnAdEvent() { LoadAllAd(); }
  void OnRequestLoadTopOnAdEvent(const RequestLoadTopOnAdEventArgs& e) { LoadAdID(e.AdID); }
  void OnRequestAutoReLoadTopOnAdEvent(const RequestAutoReLoadTopOnAdEventArgs& e);
  void OnTopOnAdStartPlayEvent(const TopOnAdStartPlayEventArgs& e);
  void OnTopOnAdCloseEvent(const TopOnAdCloseEventArgs& e);
  void OnTopOnAdRewardEvent(const TopOnAdRewardEventArgs& e);
  void LoadAllAd();
  void LoadAdID(const std::string& adID);
  void ResetReloadMaxCount(const std::string& adID);
  void AddListener();
  void RemoveListener();

  // The service's six notices; they only queue.
  void OnStartPlayEventCallBack(const std::string& adID) const;
  void OnLoadFailEventCallBack(const std::string& adID) const;
  void OnCloseEventCallBack(const std::string& adID) const;
  void OnPlayFailEventCallBack(const std::string& adID) const;
  void OnRewardEventCallBack(const std::string& adID) const;
  void OnLoadFinishedEventCallBack(const std::string& adID) const;

  std::shared_ptr<ATCallbackListener> callbackListener;
  bool m_registedTopOnCallBack = false;
  // What the start scene names, kept for rebuilding AdLabelAndCodeIds.
  OrderedMap<std::string, std::string> m_placements;
};

}  // namespace qv
