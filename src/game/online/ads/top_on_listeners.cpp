/*
 * Turns the mediation service's callbacks into queued log lines, and for initialisation also into
 * a flag and an event for TopOnComponent. An init result is recorded in Initiaed first and
 * announced second, so whoever handles the event finds the flag current. The location answer may
 * lead straight to the service's consent dialog. The video callbacks share two helpers that put
 * the ad label beside the placement id, and change no game state.
 */
#include "game/online/ads/top_on_listeners.h"

#include "game/online/ads/top_on_component.h"
#include "game/online/online_support.h"

namespace qv {
namespace {

// Joins label and placement id with an underscore: label "gift" with id "b7" ends the line in
// "gift_b7". The label is looked up as the callback runs, so MyTopOn has to exist for as long as
// video callbacks can arrive.
std::string Line(std::string_view prefix, const std::string& placementId) {
  return fmt::format("{}{}_{}", prefix, MyGameEntry::MyTopOn->GetAdLabel(placementId), placementId);
}

std::string FailureLine(std::string_view prefix, const std::string& placementId, const std::string& code,
                        const std::string& message) {
  return fmt::format("{}   \n错误码：\n{}\n消息：\n{}", Line(prefix, placementId), code, message);
}

}  // namespace

void InitListener::initSuccess() {
  TopOnComponent::Initiaed = true;
  Queue(InitiaTopOnSDKSuccessEventArgs{});
  online::QueueLogLine("初始化TopOnSDK成功");
}

// The service's message goes to the log only; the event carries no reason.
void InitListener::initFail(const std::string& message) {
  TopOnComponent::Initiaed = false;
  Queue(InitiaTopOnSDKFaileEventArgs{});
  online::QueueErrorLine("初始化TopOnSDK失败:" + message);
}

void GetLocationListener::didGetUserLocation(int location) {
  online::QueueLogLine(fmt::format("Developer callback didGetUserLocation(): {}", location));
  // The dialog opens only for a player in the EU whose consent is still unknown; a choice already
  // made is not asked for again.
  if (location == AdMediation::kLocationInEU && m_sdk.ConsentLevel() == AdMediation::kConsentUnknown) {
    m_sdk.ShowConsentDialog();
  }
}

void ATCallbackListener::onRewardedVideoAdLoaded(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频加载完毕：", id));
}
void ATCallbackListener::onRewardedVideoAdLoadFail(const std::string& id, const std::string& code,
                                                   const std::string& message) {
  online::QueueErrorLine(FailureLine("TopOn激励视频加载失败：", id, code, message));
}
void ATCallbackListener::onRewardedVideoAdPlayStart(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频开始播放：", id));
}
void ATCallbackListener::onRewardedVideoAdPlayEnd(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频播放完毕：", id));
}
void ATCallbackListener::onRewardedVideoAdPlayFail(const std::string& id, const std::string& code,
                                                   const std::string& message) {
  online::QueueErrorLine(FailureLine("TopOn激励视频播放失败：", id, code, message));
}
// The flag for whether a reward was earned is left unread, so the line is the same either way.
void ATCallbackListener::onRewardedVideoAdPlayClosed(const std::string& id, bool) {
  online::QueueLogLine(Line("TopOn激励视频关闭：", id));
}
void ATCallbackListener::onRewardedVideoAdPlayClicked(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频点击：", id));
}
// Logging only: no reward is paid from here.
void ATCallbackListener::onReward(const std::string& id) { online::QueueLogLine(Line("TopOn激励视频奖励派发：", id)); }
void ATCallbackListener::startLoadingADSource(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频startLoadingADSource：", id));
}
void ATCallbackListener::finishLoadingADSource(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频finishLoadingADSource：", id));
}
void ATCallbackListener::failToLoadADSource(const std::string& id, const std::string& code,
                                            const std::string& message) {
  online::QueueErrorLine(FailureLine("TopOn激励视频failToLoadADSource：", id, code, message));
}
void ATCallbackListener::startBiddingADSource(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频startBiddingADSource：", id));
}
void ATCallbackListener::finishBiddingADSource(const std::string& id) {
  online::QueueLogLine(Line("TopOn激励视频finishBiddingADSource：", id));
}
void ATCallbackListener::failBiddingADSource(const std::string& id, const std::string& code,
                                             const std::string& message) {
  online::QueueLogLine(FailureLine("TopOn激励视频failBiddingADSource：", id, code, message));
}

}  // namespace qv
