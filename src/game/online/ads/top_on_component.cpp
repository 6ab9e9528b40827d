/*
 * Runs rewarded videos through the mediation SDK. Once initialised, it asks for all placements to
 * be loaded; the callbacks attached in AddListener only queue events and log lines, and the event
 * handlers then run the callbacks of the current show. There is one set of those for the whole
 * component, so it serves one show at a time. Failed loads and failed plays are retried from a
 * budget kept per ad id, which a closed video refills.
 */
#include "game/online/ads/top_on_component.h"

#include <cstdlib>

#include "game/online/ads/top_on_listeners.h"
#include "game/online/device_id_component.h"
#include "game/online/online_support.h"
#include "game/shell/game_manager_component.h"

namespace qv {
namespace {

constexpr bool kIsIOS = GameManagerComponent::CurrentSystemPlatForm == "iOS";

std::string PublisherName() { return std::string(EnumName(MyGameEntry::MyGameManager->Publisher)); }

}  // namespace

void TopOnComponent::Describe(Fields& fields) {
  fields("AppIDAndroid", AppIDAndroid);
  fields("AppIDIOS", AppIDIOS);
  fields("AdLabelAndCodeIds", m_placements);
}

void TopOnComponent::OnStarted() {
  if (!Sdk) Sdk = std::make_unique<NoAdMediation>();
  // A key in the environment replaces the one already set; without it AppKey stays as it is.
  if (const char* key = std::getenv("QUORVANE_ADS_APP_KEY")) AppKey = key;
  AdLabelAndCodeIds = m_placements;
  // The budget is keyed by ad id and not by label, because the SDK's reports carry the id.
  for (const auto& [label, id] : AdLabelAndCodeIds) ReLoadAdCount[id] = MaxReLoadCount;
  Subscribe<RequestLoadAllTopOnAdEventArgs>(this, &TopOnComponent::OnRequestLoadAllTopOnAdEvent);
  Subscribe<RequestLoadTopOnAdEventArgs>(this, &TopOnComponent::OnRequestLoadTopOnAdEvent);
  Subscribe<RequestAutoReLoadTopOnAdEventArgs>(this, &TopOnComponent::OnRequestAutoReLoadTopOnAdEvent);
  Subscribe<TopOnAdStartPlayEventArgs>(this, &TopOnComponent::OnTopOnAdStartPlayEvent);
  Subscribe<TopOnAdCloseEventArgs>(this, &TopOnComponent::OnTopOnAdCloseEvent);
  Subscribe<TopOnAdRewardEventArgs>(this, &TopOnComponent::OnTopOnAdRewardEvent);
  Subscribe<InitiaTopOnSDKSuccessEventArgs>(this, &TopOnComponent::OnInitiaTopOnSDKSuccessEvent);
  Subscribe<InitiaTopOnSDKFaileEventArgs>(this, &TopOnComponent::OnInitiaTopOnSDKFaileEvent);
  // Comes after the subscriptions, as the component itself handles this event. On iOS an SDK that
  // is already initialised goes straight to loading; elsewhere the initialisation runs again.
  if (Initiaed && kIsIOS) return Fire(RequestLoadAllTopOnAdEventArgs{}, this);
  InitiaTopOnSDK();
}

void TopOnComponent::ChangeSdk(std::unique_ptr<AdMediation> sdk) {
  // Must come before the exchange: Detach has to reach the old SDK, and the cleared flag lets
  // AddListener attach to the new one. The new SDK must not be null, as it is initialised at once.
  RemoveListener();
  Sdk = std::move(sdk);
  // Makes the next LoadAdID create a video listener and register it with the new SDK.
  callbackListener.reset();
  InitiaTopOnSDK();
}

void TopOnComponent::InitiaTopOnSDK() {
  Log::Info("初始化TopOnSDK");
  Sdk->SetCustomMap({{PublisherName(), MyGameEntry::MyDeviceID->DeviceID}});
  Sdk->SetChannel(PublisherName());
  Sdk->SetSubChannel(std::string(GameManagerComponent::PlatformChannel));
  Sdk->SetDebugLog(true);
  Log::Info("Developer DataConsent: {}", Sdk->ConsentLevel());
  Log::Info("Developer isEUTrafic: {}", Sdk->IsEUTraffic());
  Sdk->GetUserLocation(std::make_shared<GetLocationListener>(*Sdk));
  Sdk->Init(AppIDAndroid, AppKey, std::make_shared<InitListener>());
}

void TopOnComponent::OnInitiaTopOnSDKSuccessEvent() {
  Log::Info("初始化TopOnSDK成功事件");
  Fire(RequestLoadAllTopOnAdEventArgs{}, this);
}

void TopOnComponent::OnInitiaTopOnSDKFaileEvent() {
  if (MaxReInitCount < 1) return;
  // Lowered before the new attempt, so a failure reported during that call already meets the
  // smaller count. With 2 left, two more attempts follow and the next failure ends them.
  --MaxReInitCount;
  InitiaTopOnSDK();
  Log::Error("初始化TopOnSDK失败事件重新初始化TopOnSDK，剩余次数：{0}", MaxReInitCount);
}

void TopOnComponent::LoadAllAd() {
  // Attached before the first load, so that no load result is missed. Repeated calls attach
  // nothing twice.
  AddListener();
  AdLabelAndCodeIds = m_placements;
  for (const auto& [label, id] : AdLabelAndCodeIds) LoadAdID(id);
}

void TopOnComponent::LoadAdID(const std::string& adID) {
  Log::Info("加载广告：{}", adID);
  // One listener serves all placements. It is registered at the first load and again only after
  // ChangeSdk has dropped it.
  if (!callbackListener) {
    callbackListener = std::make_shared<ATCallbackListener>();
    Log::Info("Developer init video....placementId:{}", adID);
    Sdk->SetVideoListener(callbackListener);
  }
  Sdk->SetPlacementCustomData(adID, {{"placement_custom_key", "placement_custom"}});
  Sdk->LoadVideo(adID, {{"UserId", MyGameEntry::MyDeviceID->DeviceID}, {"UserExtraData", "test_user_extra_data"}});
}

void TopOnComponent::OnRequestAutoReLoadTopOnAdEvent(const RequestAutoReLoadTopOnAdEventArgs& e) {
  int* left = ReLoadAdCount.Find(e.AdID);
  // An unknown id or a spent budget ends the automatic retries. A load requested directly does not
  // pass through here and costs nothing.
  if (!left || *left <= 0) return;
  --*left;
  LoadAdID(e.AdID);
  Log::Info("自动重新加载TopOn广告：{}_{}", GetAdLabel(e.AdID), e.AdID);
}

void TopOnComponent::ResetReloadMaxCount(const std::string& adID) {
  if (int* left = ReLoadAdCount.Find(adID)) *left = MaxReLoadCount;
}

void TopOnComponent::AddListener() {
  if (m_registedTopOnCallBack) return;
  // The callbacks hold this, so they must be detached before the component goes.
  Sdk->Attach({.VideoStarted = [this](const std::string& id) { OnStartPlayEventCallBack(id); },
               .PlayFailed = [this](const std::string& id) { OnPlayFailEventCallBack(id); },
               .Closed = [this](const std::string& id) { OnCloseEventCallBack(id); },
               .Rewarded = [this](const std::string& id) { OnRewardEventCallBack(id); },
               .Loaded = [this](const std::string& id) { OnLoadFinishedEventCallBack(id); },
               .LoadFailed = [this](const std::string& id) { OnLoadFailEventCallBack(id); }});
  m_registedTopOnCallBack = true;
}

void TopOnComponent::RemoveListener() {
  // Sdk is still null before OnStarted, and ChangeSdk may be called that early.
  if (!m_registedTopOnCallBack || !Sdk) return;
  Sdk->Detach();
  m_registedTopOnCallBack = false;
}

void TopOnComponent::OnLoadFinishedEventCallBack(const std::string& adID) const {
  online::QueueLogLine(fmt::format("TopOn激励视频加载完成：{}_{}", GetAdLabel(adID), adID));
}
// Runs inside the SDK's call, so it leaves the show callback to the event handler.
void TopOnComponent::OnStartPlayEventCallBack(const std::string& adID) const {
  Queue(TopOnAdStartPlayEventArgs{.AdID = adID});
  online::QueueLogLine(fmt::format("TopOn激励视频开始播放：{}_{}", GetAdLabel(adID), adID));
}
void TopOnComponent::OnLoadFailEventCallBack(const std::string& adID) const {
  Queue(RequestAutoReLoadTopOnAdEventArgs{.AdID = adID});
  online::QueueLogLine(fmt::format("TopOn激励视频加载失败：{}_{}", GetAdLabel(adID), adID));
}
void TopOnComponent::OnCloseEventCallBack(const std::string& adID) const {
  Queue(TopOnAdCloseEventArgs{.AdID = adID});
  // A closed video is used up, so the next one is requested right away, behind the close event
  // that refills the retry budget.
  Queue(RequestLoadTopOnAdEventArgs{.AdID = adID});
  online::QueueLogLine(fmt::format("TopOn激励视频关闭：{}_{}", GetAdLabel(adID), adID));
}
void TopOnComponent::OnPlayFailEventCallBack(const std::string& adID) const {
  // A failed play draws on the same budget as a failed load.
  Queue(RequestAutoReLoadTopOnAdEventArgs{.AdID = adID});
  online::QueueErrorLine(fmt::format("TopOn激励视频播放失败：{}_{}", GetAdLabel(adID), adID));
}
void TopOnComponent::OnRewardEventCallBack(const std::string& adID) const {
  Queue(TopOnAdRewardEventArgs{.AdID = adID});
  online::QueueLogLine(fmt::format("激励视频奖励派发：{}_{}", GetAdLabel(adID), adID));
}

void TopOnComponent::OnTopOnAdStartPlayEvent(const TopOnAdStartPlayEventArgs& e) {
  if (DShowCallBack) DShowCallBack(GetAdLabel(e.AdID));
}

void TopOnComponent::OnTopOnAdCloseEvent(const TopOnAdCloseEventArgs& e) {
  // A video that played to its close gives its placement the full number of retries back.
  ResetReloadMaxCount(e.AdID);
  if (DCloseCallBack) DCloseCallBack(GetAdLabel(e.AdID));
}

void TopOnComponent::OnTopOnAdRewardEvent(const TopOnAdRewardEventArgs& e) {
  if (DRewardCallBack) DRewardCallBack(GetAdLabel(e.AdID));
  // Queued even when no reward callback is set.
  Queue(PlaySupportAdRewardEventArgs{});
}

bool TopOnComponent::IsReady(const std::string& adLabel) const {
  const std::string id = GetAdID(adLabel);
  const bool ready = Sdk->HasAdReady(id);
  Log::Info("Developer isReady video....{}", ready);
  // Logged for diagnosis only; the answer rests on HasAdReady alone.
  Log::Info("Developer checkAdStatus video....{}", Sdk->CheckAdStatus(id));
  return ready;
}

void TopOnComponent::ShowAd(const std::string& adLabel, SupportAdCallBack showCallBack,
                            SupportAdCallBack rewardCallBack, SupportAdCallBack closeCallBack) {
  if (!IsReady(adLabel)) {
    Log::Info("广告没有准备好，请求重新加载广告:{}", adLabel);
    // Returns before the new callbacks are stored, so a request that cannot be shown leaves those
    // of the show before in place.
    return Fire(RequestLoadTopOnAdEventArgs{.AdID = GetAdID(adLabel)}, this);
  }
  Log::Info("展示广告:{}", adLabel);
  DShowCallBack = std::move(showCallBack);
  DRewardCallBack = std::move(rewardCallBack);
  DCloseCallBack = std::move(closeCallBack);
  Sdk->ShowAd(GetAdID(adLabel));
}

std::string TopOnComponent::GetAdID(const std::string& adLabel) const {
  const std::string* id = AdLabelAndCodeIds.Find(adLabel);
  return id ? *id : std::string();
}

std::string TopOnComponent::GetAdLabel(const std::string& adID) const {
  // The map leads from label to id, so the way back is a search. If two labels share an id, the
  // first in the map's order is returned; with no match the result is empty.
  for (const auto& [label, id] : AdLabelAndCodeIds) {
    if (id == adID) return label;
  }
  return {};
}

}  // namespace qv
