// Loads assets in the framework's update, never inside the call that asks for them, and knows where they come from.
//
//   resources.LoadAsset<Atlas>(path, priority, {this, &Cache::OnAtlasLoaded}, {this, &Cache::OnLoadFailed});
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "framework/resource/resource_updater.h"
#include "framework/resource/text_asset.h"

namespace qv {

// Package: only what was installed. Updatable: verified downloads take the place of installed files.
QV_ENUM(ResourceMode, Package, Updatable);

// The results of reading a config, dictionary or table. Their sender is the requester.
template <class Self>
struct ReadDataEvent : Event<Self> {
  std::string AssetName;
  std::string ErrorMessage;  // of a failure
};

class ResourceComponent : public FrameworkModule {
 public:
  template <class T>
  using OnLoaded = Callback<void(const std::string& assetName, const std::shared_ptr<T>& asset)>;
  using OnFailed = Callback<void(const std::string& assetName, const std::string& errorMessage)>;

  void Describe(Fields& fields) override;

  ResourceMode Mode = ResourceMode::Package;
  // The language's tag, such as "en-us": listed resources of another variant are not downloaded.
  std::string CurrentVariant;
  // While true, assets that nobody holds are forgotten now and then.
  bool AllowUnloadUnusedAssets = true;

  // Higher priorities load first, and equal ones in the order they were asked for.
  template <class T>
  void LoadAsset(const std::string& assetName, int priority, OnLoaded<T> onLoaded, OnFailed onFailed) {
    const auto load = [=]() -> Delivery {
      return std::bind_front(onLoaded, assetName, Assets::Get().Load<T>(assetName));
    };
    Enqueue({assetName, priority, load, onFailed});
  }

  // Hands the asset's text to `parse`, which may throw, and fires the outcome as one of two ReadDataEvents.
  template <class Success, class Failure>
  void ReadData(const std::string& assetName, int priority, Ref<Tracked> requester,
                std::function<void(std::string_view)> parse) {
    const auto load = [=]() -> Delivery {
      parse(Assets::Get().Read(assetName));
      return [=] { Fire(Success{{.AssetName = assetName}}, requester); };
    };
    const auto fail = [requester](const std::string& name, const std::string& error) {
      Fire(Failure{{.AssetName = name, .ErrorMessage = error}}, requester);
    };
    Enqueue({assetName, priority, load, {this, fail}});
  }

  // Package mode: calls back in a later update, when the installed resources can be used.
  void InitResources(Callback<void()> onComplete);
  // Updatable mode: the version list and the downloads.
  ResourceUpdater& Updater() { return m_updater; }

  bool IsLoading() const { return !m_requests.empty(); }
  void UnloadUnusedAssetsSoon() { m_secondsToUnload = 0; }

 private:
  using Delivery = std::function<void()>;
  struct Request {
    std::string AssetName;
    int Priority = 0;
    std::function<Delivery()> Load;
    OnFailed Fail;
    int Round = 0;
  };

  static constexpr float kUnloadIntervalSeconds = 60;

  void Enqueue(Request request);
  void Complete(const Request& request);
  void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  std::vector<Request> m_requests;
  int m_round = 0;
  float m_secondsToUnload = kUnloadIntervalSeconds;
  ResourceUpdater m_updater{CurrentVariant};
};

}  // namespace qv
