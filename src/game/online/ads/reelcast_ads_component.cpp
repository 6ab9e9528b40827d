/*
 * Drives the fallback ad service through events. The listeners turn the service's calls into
 * queued events, and the component's handlers act on them. A successful initialisation builds one
 * record per label and loads its ad; a load report makes the record ready; ShowAd stores the
 * callbacks in it, and the show reports run them and ask for the next load. Records are found by
 * ad unit id when the service reports, and by label when the game asks.
 */
#include "game/online/ads/reelcast_ads_component.h"

#include "game/events/startup_events.h"
#include "game/online/online_support.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/procedures/procedure_check_version.h"

namespace qv {
namespace {

constexpr std::string_view kPlatform = GameManagerComponent::CurrentSystemPlatForm;

// Label and ad unit id on iOS; on Android the id is the label.
constexpr std::pair<std::string_view, std::string_view> kAdUnits[] = {
    {"PlayerSupport_Pangolin_0", "PlayerSupport_Pangolin_Ios_0"},
    {"PlayerSupport_Pangolin_1", "PlayerSupport_Pangolin_Ios_1"},
    {"PlayerSupport_Pangolin_2", "PlayerSupport_Pangolin_Ios_2"},
};

// Carries the label for the log only: the handler finds the record by the id.
void QueueStatus(const std::string& label, const std::string& id, ReelcastAdsStatus status) {
  Queue(RequestUpdateReelcastAdStatusEventArgs{.AdLabel = label, .AdId = id, .Status = status});
}

}  // namespace

void ReelcastAdsInitListener::OnInitializationComplete() {
  // Even the log line goes through a queue, as the service may call from any thread.
  online::QueueLogLine("ReelcastAds初始化完成");
  Queue(ReelcastAdsInitCallBackEventArgs{.Result = true});
}

void ReelcastAdsInitListener::OnInitializationFailed(const std::string& error, const std::string& message) {
  online::QueueErrorLine(fmt::format("ReelcastAds初始化错误：{0}：{1}", error, message));
  Queue(ReelcastAdsInitCallBackEventArgs{.Result = false});
}

void ReelcastAdsLoadListener::OnReelcastAdsAdLoaded(const std::string& adUnitId) {
  online::QueueLogLine(fmt::format("ReelcastAds广告加载完成：{}：{}：{}", AdLabel, AdID, adUnitId));
  QueueStatus(AdLabel, adUnitId, ReelcastAdsStatus::Loaded);
}

void ReelcastAdsLoadListener::OnReelcastAdsFailedToLoad(const std::string& adUnitId, const std::string& error,
                                                        const std::string& message) {
  online::QueueErrorLine(
      fmt::format("ReelcastAds加载失败：{0}：{1}：{2}：{3}：{4}", AdLabel, AdID, adUnitId, error, message));
  QueueStatus(AdLabel, adUnitId, ReelcastAdsStatus::LoadFailed);
}

void ReelcastAdsShowListener::OnReelcastAdsShowClick(const std::string& adUnitId) {
  online::QueueLogLine(fmt::format("ReelcastAds广告展示点击：{}：{}：{}", AdLabel, AdID, adUnitId));
  QueueStatus(AdLabel, adUnitId, ReelcastAdsStatus::ShowClick);
}

void ReelcastAdsShowListener::OnReelcastAdsShowStart(const std::string& adUnitId) {
  online::QueueLogLine(fmt::format("ReelcastAds广告展示开始：{}：{}：{}", AdLabel, AdID, adUnitId));
  QueueStatus(AdLabel, adUnitId, ReelcastAdsStatus::ShowStart);
}

// The completion value is not passed on, so the handler sees the same status however the show
// ended.
void ReelcastAdsShowListener::OnReelcastAdsShowComplete(const std::string& adUnitId, const std::string&) {
  online::QueueLogLine(fmt::format("ReelcastAds广告展示完成：{}：{}：{}", AdLabel, AdID, adUnitId));
  QueueStatus(AdLabel, adUnitId, ReelcastAdsStatus::ShowComplete);
}

void ReelcastAdsShowListener::OnReelcastAdsShowFailure(const std::string& adUnitId, const std::string& error,
                                                       const std::string& message) {
  online::QueueErrorLine(
      fmt::format("ReelcastAds广告展示失败：{0}：{1}：{2}：{3}：{4}", AdLabel, AdID, adUnitId, error, message));
  QueueStatus(AdLabel, adUnitId, ReelcastAdsStatus::ShowFailed);
}

void ReelcastAdsComponent::Describe(Fields& fields) {
  fields("AndroidGameID", AndroidGameID);
  fields("IosGameID", IosGameID);
}

void ReelcastAdsComponent::OnStarted() {
  // Keeps a service that was put in before the start. Otherwise the unsupported one fills the
  // place, so that the other methods can use Sdk without a null test.
  if (!Sdk) Sdk = std::make_unique<NoVideoAds>();
  Subscribe<StartInitGameDataEventArgs>(this, &ReelcastAdsComponent::InitReelcastAds);
  Subscribe<ReelcastAdsInitCallBackEventArgs>(this, &ReelcastAdsComponent::OnReelcastAdsInitCallBackEvent);
  Subscribe<RequestUpdateReelcastAdStatusEventArgs>(this, &ReelcastAdsComponent::OnRequestUpdateReelcastAdStatusEvent);
  Subscribe<RequestReloadReelcastAdEventArgs>(this, &ReelcastAdsComponent::OnRequestReloadReelcastAdEvent);
}

const std::string& ReelcastAdsComponent::CurrentGameID() const {
  // Static, because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  if (kPlatform == "Android") return AndroidGameID;
  if (kPlatform == "iOS") return IosGameID;
  return kNone;
}

void ReelcastAdsComponent::InitReelcastAds() {
  const auto& version = ProcedureCheckVersion::CurrentVersionInfo;
  // Set ahead of the early return, so the flag is right even when the service is not initialised
  // here.
  TestMode = online::IsDevelopmentRun() || (version && version->TestMode);
  if (online::IsDevelopmentRun() || !Sdk->IsSupported() || Sdk->IsInitialized()) return;
  Log::Info("初始化Reelcast广告 CurrentGameID:{0}  TestMode：{1}", CurrentGameID(), TestMode);
  // The outcome arrives later through the listener, as a queued ReelcastAdsInitCallBackEventArgs.
  Sdk->Initialize(CurrentGameID(), TestMode, std::make_shared<ReelcastAdsInitListener>());
}

void ReelcastAdsComponent::OnReelcastAdsInitCallBackEvent(const ReelcastAdsInitCallBackEventArgs& e) {
  // Acts on the first success only. A repeated one would clear the records and lose their
  // statuses, retry counts and stored callbacks.
  if (InitResult || !e.Result) return;
  InitResult = true;
  ReelcastAdsDatas.clear();
  for (const auto& [label, iosID] : kAdUnits) {
    // The first label keeps PlayerSupport_Pangolin_0 as its id on Android and gets
    // PlayerSupport_Pangolin_Ios_0 on any other platform.
    const std::string id(kPlatform == "Android" ? label : iosID);
    ReelcastAdsDatas.push_back({.AdLabel = std::string(label),
                                .ReelcastAdsID = id,
                                .LoadListener = std::make_shared<ReelcastAdsLoadListener>(std::string(label), id),
                                .ShowListener = std::make_shared<ReelcastAdsShowListener>(std::string(label), id)});
  }
  // LoadAdID looks the listener up in the records, so a record must be in the list before its load
  // starts.
  for (const ReelcastAdsData& record : ReelcastAdsDatas) LoadAdID(record.ReelcastAdsID);
}

// An empty id comes from LoadAdLabel when no record has the label, for example before the
// initialisation has succeeded.
void ReelcastAdsComponent::LoadAdID(const std::string& id) {
  // Also the everyday case of a service that this machine does not support, so no error.
  if (id.empty()) return Log::Warning("加载ReelcastID为 null");
  Log::Info("加载Reelcast广告：{}", id);
  Sdk->Load(id, GetLoadListener(id));
}

// A show that fails keeps its callbacks and pays nothing; a completed one pays, closes and loads the next.
void ReelcastAdsComponent::OnRequestUpdateReelcastAdStatusEvent(const RequestUpdateReelcastAdStatusEventArgs& e) {
  Log::Info("更新Reelcast广告状态Id：{0}:{1}:{2}", e.AdLabel, e.AdId, EnumName(e.Status));
  ReelcastAdsData* record = (*this)[e.AdId];
  // A report for an id without a record is dropped here, before any callback or reload.
  if (!record) return;
  record->Status = e.Status;
  const RequestReloadReelcastAdEventArgs reload{.AdLabel = record->AdLabel, .AdID = record->ReelcastAdsID};
  switch (e.Status) {
    case ReelcastAdsStatus::LoadFailed:
      // From a count of 3, the first three failed loads each start another and the fourth stops
      // here. Nothing refills the count, but LoadAdLabel can still start a load, as it does not
      // consult it.
      if (record->RetryCount < 1) return;
      --record->RetryCount;
      return Fire(reload, this);
    case ReelcastAdsStatus::ShowStart:
      // The exchange empties the slot before the call, so a repeated report cannot run the
      // callback twice, and a callback that starts a new show does not have its new entries wiped
      // afterwards.
      if (auto show = std::exchange(record->DOnShowCallBack, {})) show(e.AdId);
      return;
    case ReelcastAdsStatus::ShowComplete:
      if (auto reward = std::exchange(record->DOnRewardCallBack, {})) reward(e.AdId);
      if (auto close = std::exchange(record->DOnCloseCallBack, {})) close(e.AdId);
      // The shown ad is used up: Null makes IsReady answer no until the reload reports Loaded.
      record->Status = ReelcastAdsStatus::Null;
      Fire(reload, this);
      return Queue(PlaySupportAdRewardEventArgs{});
    // This reload leaves RetryCount alone, which counts failed loads and not failed shows.
    case ReelcastAdsStatus::ShowFailed: record->Status = ReelcastAdsStatus::Null; return Fire(reload, this);
    // Loaded and ShowClick need no more than the status stored above; Loaded is the one that
    // IsReady looks for.
    default: return;
  }
}

bool ReelcastAdsComponent::IsReady(const std::string& adLabel) const {
  // InitReelcastAds leaves the service alone in a development run, so the answer is given without
  // consulting the records.
  if (online::IsDevelopmentRun()) return true;
  const ReelcastAdsData* record = Find([&](const ReelcastAdsData& data) { return data.AdLabel == adLabel; });
  return record && record->Status == ReelcastAdsStatus::Loaded;
}

void ReelcastAdsComponent::ShowAd(const std::string& label, SupportAdCallBack onShow, SupportAdCallBack onReward,
                                  SupportAdCallBack closeCallBack) {
  const std::string id = GetAdID(label);
  if (id.empty()) return Log::Error("找不到标签为 {} 的广告ID。", label);
  // The id was just read from a record, so the lookup finds one and the pointer is not null.
  ReelcastAdsData& record = *(*this)[id];
  // Stored before Show, because the status handler takes the callbacks from the record. They
  // replace any that an earlier failed show left behind.
  record.DOnShowCallBack = std::move(onShow);
  record.DOnRewardCallBack = std::move(onReward);
  record.DOnCloseCallBack = std::move(closeCallBack);
  if (Sdk->IsSupported() && Sdk->IsInitialized() && !Sdk->IsShowing()) {
    Log::Info("展示Reelcast广告: {}      {}", label, id);
    return Sdk->Show(id, GetShowListener(id));
  }
  // Logs the three conditions one by one, to tell which of them stopped the show.
  Log::Warning("播放失败 {}    {}", label, id);
  Log::Warning("IsSupported: {}", Sdk->IsSupported());
  Log::Warning("IsInitialized: {}", Sdk->IsInitialized());
  Log::Warning("Not showing: {}", !Sdk->IsShowing());
}

// The pointer leads into the vector and holds only until the records are rebuilt.
const ReelcastAdsData* ReelcastAdsComponent::Find(auto matches) const {
  const auto found = std::ranges::find_if(ReelcastAdsDatas, matches);
  return found == ReelcastAdsDatas.end() ? nullptr : &*found;
}

ReelcastAdsData* ReelcastAdsComponent::operator[](const std::string& adID) {
  // The cast only takes off the const that Find adds; the records themselves are stored as
  // non-const.
  return const_cast<ReelcastAdsData*>(Find([&](const ReelcastAdsData& data) { return data.ReelcastAdsID == adID; }));
}

std::string ReelcastAdsComponent::GetAdID(const std::string& adLabel) const {
  const ReelcastAdsData* record = Find([&](const ReelcastAdsData& data) { return data.AdLabel == adLabel; });
  return record ? record->ReelcastAdsID : std::string();
}

std::string ReelcastAdsComponent::GetAdLabel(const std::string& adID) const {
  const ReelcastAdsData* record = Find([&](const ReelcastAdsData& data) { return data.ReelcastAdsID == adID; });
  return record ? record->AdLabel : std::string();
}

// The listener is handed out as a shared pointer, so whoever keeps it can still use it after the
// records are cleared.
std::shared_ptr<ReelcastAdsLoadListener> ReelcastAdsComponent::GetLoadListener(const std::string& adId) const {
  const ReelcastAdsData* record = Find([&](const ReelcastAdsData& data) { return data.ReelcastAdsID == adId; });
  return record ? record->LoadListener : nullptr;
}

std::shared_ptr<ReelcastAdsShowListener> ReelcastAdsComponent::GetShowListener(const std::string& adId) const {
  const ReelcastAdsData* record = Find([&](const ReelcastAdsData& data) { return data.ReelcastAdsID == adId; });
  return record ? record->ShowListener : nullptr;
}

}  // namespace qv
