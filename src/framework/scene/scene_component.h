// Loads and unloads scenes beside the start scene. Neither completes inside the call.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object_tree.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"

namespace qv {

// The sender of these three is the requester. By the time of the success, the scene's objects have started.
struct LoadSceneSuccessEventArgs : Event<LoadSceneSuccessEventArgs> {
  std::string SceneAssetName;
};

struct LoadSceneFailureEventArgs : Event<LoadSceneFailureEventArgs> {
  std::string SceneAssetName;
  std::string ErrorMessage;
};

struct LoadSceneUpdateEventArgs : Event<LoadSceneUpdateEventArgs> {
  std::string SceneAssetName;
  float Progress = 0;  // 0..1
};

class SceneComponent : public FrameworkModule {
 public:
  // The new scene takes the objects that are given no parent. One that is there already fails to load.
  void LoadScene(const std::string& assetName, int priority = 0, Tracked* requester = nullptr);
  // Also drops a scene that is still loading. An unknown name does nothing.
  void UnloadScene(std::string_view assetName);

  bool SceneIsLoading(std::string_view assetName) const;
  bool SceneIsLoaded(std::string_view assetName) const { return IsAt(assetName, Stage::Loaded); }
  bool SceneIsUnloading(std::string_view assetName) const { return IsAt(assetName, Stage::Unloading); }
  std::vector<std::string> GetLoadedSceneAssetNames() const;

 private:
  enum class Stage { Reading, Read, Starting, Loaded, Unloading };

  struct Scene {
    Ref<Tracked> Requester;
    Stage At = Stage::Reading;
    TemplatePtr Tree;
    Ref<SceneObject> Root;
  };

  bool IsAt(std::string_view assetName, Stage stage) const;
  void OnRead(const std::string& assetName, const std::shared_ptr<Template>& tree);
  void OnReadFailed(const std::string& assetName, const std::string& error);
  void Advance(const std::string& assetName);
  void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  OrderedMap<std::string, Scene> m_scenes;
};

}  // namespace qv
