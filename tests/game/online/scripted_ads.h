// Ad networks whose answers the test gives: the mediation and the fallback, each with a ready flag per placement.
#pragma once

#include <set>

#include "sdk/ads/ad_mediation.h"
#include "sdk/ads/video_ads.h"

namespace qv {

// Loads and shows are only noted down here; the test itself ends them by calling the callbacks in
// Notice.
struct ScriptedMediation : NoAdMediation {
  void Init(const std::string&, const std::string&, std::shared_ptr<InitListener> listener) override {
    ++Inits;
    // Answers before Init returns. With InitFails at 4, calls one to four fail and the fifth
    // succeeds.
    InitFails > 0 ? (--InitFails, listener->initFail("no account")) : listener->initSuccess();
  }
  void Attach(Notices notices) override { Notice = std::move(notices); }
  // Leaves the callbacks empty, so a test may call them only while the mediation is attached.
  void Detach() override { Notice = {}; }
  void LoadVideo(const std::string& placementId, const StringMap&) override { Loads.push_back(placementId); }
  bool HasAdReady(const std::string& placementId) const override { return Ready.contains(placementId); }
  void ShowAd(const std::string& placementId) override { Shown.push_back(placementId); }
  long LoadsOf(const std::string& placementId) const { return std::ranges::count(Loads, placementId); }

  int InitFails = 0;
  int Inits = 0;
  std::set<std::string> Ready;
  std::vector<std::string> Loads;
  std::vector<std::string> Shown;
  Notices Notice;
};

// A load is answered within the call, but a show waits until the test plays it through Showing.
struct ScriptedVideoAds : VideoAds {
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return m_initialized; }
  bool IsShowing() const override { return false; }
  void Initialize(const std::string&, bool, std::shared_ptr<InitListener> listener) override {
    m_initialized = true;
    listener->OnInitializationComplete();
  }
  void Load(const std::string& adUnitId, std::shared_ptr<LoadListener> listener) override {
    Loads.push_back(adUnitId);
    // The count drops before the listener is told, so a reload from inside the callback already
    // meets the lower number.
    LoadFails > 0 ? (--LoadFails, listener->OnReelcastAdsFailedToLoad(adUnitId, "NoFill", "nothing to show"))
                  : listener->OnReelcastAdsAdLoaded(adUnitId);
  }
  void Show(const std::string& adUnitId, std::shared_ptr<ShowListener> listener) override {
    Shown.push_back(adUnitId);
    Showing = std::move(listener);
  }

  int LoadFails = 0;
  std::vector<std::string> Loads;
  std::vector<std::string> Shown;
  // The listener of the latest Show, null before the first one.
  std::shared_ptr<ShowListener> Showing;

 private:
  bool m_initialized = false;
};

}  // namespace qv
