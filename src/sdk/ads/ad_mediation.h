// A rewarded-video mediation service: it is initialised once, loads a video per placement, says whether one is ready
// and shows it. Its listeners and notices may be called on any thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qv {

// News of a video travels on two ways: VideoListener gets the details, with error codes and
// bidding, while Notices are plain functions that get the placement id alone.
class AdMediation {
 public:
  using StringMap = std::map<std::string, std::string>;

  // An answer may come while Init is still running, as NoAdMediation shows, so whatever the
  // listener touches must be ready before Init is called.
  struct InitListener {
    virtual ~InitListener() = default;
    virtual void initSuccess() = 0;
    virtual void initFail(const std::string& message) = 0;
  };
  struct LocationListener {
    virtual ~LocationListener() = default;
    virtual void didGetUserLocation(int location) = 0;
  };
  // What the service tells about each placement. Only logged by the game.
  struct VideoListener {
    // The methods are pure, so a listener has to define each of them, even those whose news it
    // ignores.
    virtual ~VideoListener() = default;
    virtual void onRewardedVideoAdLoaded(const std::string& placementId) = 0;
    virtual void onRewardedVideoAdLoadFail(const std::string& placementId, const std::string& code,
                                           const std::string& message) = 0;
    virtual void onRewardedVideoAdPlayStart(const std::string& placementId) = 0;
    virtual void onRewardedVideoAdPlayEnd(const std::string& placementId) = 0;
    virtual void onRewardedVideoAdPlayFail(const std::string& placementId, const std::string& code,
                                           const std::string& message) = 0;
    // The close has its own flag for the reward, beside the separate onReward. Nothing here fixes
    // the order of the two calls.
    virtual void onRewardedVideoAdPlayClosed(const std::string& placementId, bool rewarded) = 0;
    virtual void onRewardedVideoAdPlayClicked(const std::string& placementId) = 0;
    virtual void onReward(const std::string& placementId) = 0;
    virtual void startLoadingADSource(const std::string& placementId) = 0;
    virtual void finishLoadingADSource(const std::string& placementId) = 0;
    virtual void failToLoadADSource(const std::string& placementId, const std::string& code,
                                    const std::string& message) = 0;
    virtual void startBiddingADSource(const std::string& placementId) = 0;
    virtual void finishBiddingADSource(const std::string& placementId) = 0;
    virtual void failBiddingADSource(const std::string& placementId, const std::string& code,
                                     const std::string& message) = 0;
  };
  // The six notices that the game acts on; each carries the placement id.
  struct Notices {
    // A std::function left unset throws std::bad_function_call when called, so whoever fills this
    // struct should set all six. The two failure notices do not carry the code and message that
    // VideoListener receives. As they may run on any thread, they must not touch state of the main
    // thread without handing the work over.
    std::function<void(const std::string&)> VideoStarted, PlayFailed, Closed, Rewarded, Loaded, LoadFailed;
  };

  // NoAdMediation answers 0 both for the location and for the consent level, which matches neither
  // of these two constants.
  static constexpr int kLocationInEU = 1;
  static constexpr int kConsentUnknown = 2;

  virtual ~AdMediation() = default;

  virtual void SetCustomMap(const StringMap& values) = 0;
  virtual void SetChannel(const std::string& channel) = 0;
  virtual void SetSubChannel(const std::string& subChannel) = 0;
  virtual void SetDebugLog(bool enabled) = 0;
  virtual int ConsentLevel() const = 0;
  virtual bool IsEUTraffic() const = 0;
  // The answer comes through the listener, either before this returns or later on another thread,
  // so a caller cannot count on having it in the next line.
  virtual void GetUserLocation(std::shared_ptr<LocationListener> listener) = 0;
  virtual void ShowConsentDialog() = 0;
  virtual void Init(const std::string& appId, const std::string& appKey, std::shared_ptr<InitListener> listener) = 0;
  virtual void SetPlacementCustomData(const std::string& placementId, const StringMap& values) = 0;

  virtual void SetVideoListener(std::shared_ptr<VideoListener> listener) = 0;
  // The functions are taken by value, so an implementation can hold them after the caller's own
  // copy is gone. What they capture must live as long as they can still be called.
  virtual void Attach(Notices notices) = 0;
  virtual void Detach() = 0;
  virtual void LoadVideo(const std::string& placementId, const StringMap& extra) = 0;
  virtual bool HasAdReady(const std::string& placementId) const = 0;
  virtual std::string CheckAdStatus(const std::string& placementId) const = 0;
  virtual void ShowAd(const std::string& placementId) = 0;
};

// Starts at once and never has a video to show.
class NoAdMediation : public AdMediation {
 public:
  void SetCustomMap(const StringMap&) override {}
  void SetChannel(const std::string&) override {}
  void SetSubChannel(const std::string&) override {}
  void SetDebugLog(bool) override {}
  int ConsentLevel() const override { return 0; }
  bool IsEUTraffic() const override { return false; }
  // Calls back before it returns, on the caller's own thread. The listener is used without a check
  // and must not be null.
  void GetUserLocation(std::shared_ptr<LocationListener> listener) override { listener->didGetUserLocation(0); }
  void ShowConsentDialog() override {}
  void Init(const std::string&, const std::string&, std::shared_ptr<InitListener> listener) override {
    // Reports success although there is nothing to start, so that a caller waiting for either
    // answer can go on.
    listener->initSuccess();
  }
  void SetPlacementCustomData(const std::string&, const StringMap&) override {}
  void SetVideoListener(std::shared_ptr<VideoListener>) override {}
  void Attach(Notices) override {}
  void Detach() override {}
  void LoadVideo(const std::string&, const StringMap&) override {}
  bool HasAdReady(const std::string&) const override { return false; }
  std::string CheckAdStatus(const std::string&) const override { return "no ads here"; }
  // No notice follows, not even PlayFailed, because Attach drops them all. A caller must therefore
  // ask HasAdReady first and not wait for a result from here.
  void ShowAd(const std::string&) override {}
};

}  // namespace qv
