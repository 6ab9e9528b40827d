/*
 * Decides whether a request for a support video may go ahead and passes it to an ad network. The
 * request must get past the daily cap and then the cool-down; ShowAd then tries the mediation
 * network first and the fallback second, asking a network that is not ready to load. A development
 * run uses no network and runs the callbacks at once.
 */
#include "game/online/ads/advert_component.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/online/ads/reelcast_ads_component.h"
#include "game/online/ads/top_on_component.h"
#include "game/online/online_support.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/sound_extension.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/procedures/procedure_check_version.h"
#include "game/ui/base/form_text.h"

namespace qv {
namespace {

bool IsTestMode() {
  const auto& version = ProcedureCheckVersion::CurrentVersionInfo;
  return version && version->TestMode;
}

// A request may leave a callback empty, as the billboard does with the reward when it has no data.
void Call(const SupportAdCallBack& callBack, const std::string& adLabel) {
  if (callBack) callBack(adLabel);
}

}  // namespace

void AdvertComponent::OnStarted() {
  Subscribe<RequestPlaySupportADEventArgs>(this, &AdvertComponent::OnRequestPlaySupportADEvent);
}

// The cap is tested before the cool-down, and a request that passes starts the cool-down even if no ad turns up.
void AdvertComponent::OnRequestPlaySupportADEvent(const RequestPlaySupportADEventArgs& e) {
  const DRGameConfig& config = *MyGameEntry::MyDataTable->GameConfig;
  const bool development = online::IsDevelopmentRun();
  const bool isGM = MyGameEntry::MyGameManager->IsGM();
  // The version's test flag is ignored in a development run, so the daily cap holds there too
  // unless the player is GM.
  const bool testMode = !development && IsTestMode();
  if (MyGameEntry::MyGameData->DailySupportAdCount() >= config.MaxDailySupportADCount && !testMode && !isGM) {
    return ShowTip(Localize("MaxDailySupportFinished"));
  }
  const std::string& adLabel = Random::Pick(DailySupportADIDs);
  const float now = Clock::Time();
  // Before the first ad the time point is the lowest float, so the difference is huge and the
  // cool-down counts as over.
  const float elapsed = now - CachedWatchADTimePoint;
  const bool cooledDown = elapsed >= config.WatchAdCDTime;
  if (development && cooledDown) {
    CachedWatchADTimePoint = now;
    Call(e.OnShowCallBack, adLabel);
    Call(e.OnRewardCallBack, adLabel);
    Call(e.OnCloseCallBack, adLabel);
    return Queue(PlaySupportAdRewardEventArgs{});
  }
  // Test mode and GM skip the wait but still restart it. A development run that is still cooling
  // down falls through to the tip, even for GM.
  if (!development && (cooledDown || testMode || isGM)) {
    CachedWatchADTimePoint = now;
    return ShowAd(adLabel, e.OnShowCallBack, e.OnRewardCallBack, e.OnCloseCallBack);
  }
  // With a cool-down of 60 and 45 seconds elapsed, the tip says 15.
  ShowTip(Localize("WatchADCDTime", RoundToInt(config.WatchAdCDTime - elapsed)));
}

void AdvertComponent::ShowAd(const std::string& adLabel, SupportAdCallBack showCallBack,
                             SupportAdCallBack rewardCallBack, SupportAdCallBack closeCallBack) {
  TopOnComponent& mediation = *MyGameEntry::MyTopOn;
  if (mediation.IsReady(adLabel)) {
    return mediation.ShowAd(adLabel, std::move(showCallBack), std::move(rewardCallBack), std::move(closeCallBack));
  }
  // Prepares the mediation network for a later request while the fallback gets its chance at this
  // one. The callbacks are moved only in a branch that returns, so they are still intact here.
  mediation.LoadAdLabel(adLabel);
  ReelcastAdsComponent& fallback = *MyGameEntry::MyReelcastAds;
  if (fallback.IsReady(adLabel)) {
    return fallback.ShowAd(adLabel, std::move(showCallBack), std::move(rewardCallBack), std::move(closeCallBack));
  }
  fallback.LoadAdLabel(adLabel);
  ShowTip(Localize("NotAd"));
}

void AdvertComponent::SetMute(bool status) {
  for (const char* group : {"Music", "Sound", "UISound"}) SoundExtension::Mute(group, status);
}

}  // namespace qv
