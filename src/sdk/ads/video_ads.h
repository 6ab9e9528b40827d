// A second video-ad service, asked when the mediation has nothing ready: initialise, load an ad unit, show it. Its
// listeners may be called on any thread.
#pragma once

#include <memory>
#include <string>

namespace qv {

class VideoAds {
 public:
  struct InitListener {
    virtual ~InitListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
  };
  struct LoadListener {
    virtual ~LoadListener() = default;
    virtual void OnReelcastAdsAdLoaded(const std::string& adUnitId) = 0;
    virtual void OnReelcastAdsFailedToLoad(const std::string& adUnitId, const std::string& error,
                                           const std::string& message) = 0;
  };
  struct ShowListener {
    virtual ~ShowListener() = default;
    virtual void OnReelcastAdsShowClick(const std::string& adUnitId) = 0;
    virtual void OnReelcastAdsShowStart(const std::string& adUnitId) = 0;
    // `completion` says whether it was watched to the end or skipped; the game pays either way.
    virtual void OnReelcastAdsShowComplete(const std::string& adUnitId, const std::string& completion) = 0;
    virtual void OnReelcastAdsShowFailure(const std::string& adUnitId, const std::string& error,
                                          const std::string& message) = 0;
  };

  virtual ~VideoAds() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsShowing() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, std::shared_ptr<InitListener> listener) = 0;
  virtual void Load(const std::string& adUnitId, std::shared_ptr<LoadListener> listener) = 0;
  virtual void Show(const std::string& adUnitId, std::shared_ptr<ShowListener> listener) = 0;
};

// Not supported on this machine, so it is never initialised and never has an ad.
class NoVideoAds : public VideoAds {
 public:
  bool IsSupported() const override { return false; }
  bool IsInitialized() const override { return false; }
  bool IsShowing() const override { return false; }
  void Initialize(const std::string&, bool, std::shared_ptr<InitListener>) override {}
  void Load(const std::string&, std::shared_ptr<LoadListener>) override {}
  void Show(const std::string&, std::shared_ptr<ShowListener>) override {}
};

}  // namespace qv
