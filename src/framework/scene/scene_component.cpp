#include "framework/scene/scene_component.h"

#include "engine/scene/world.h"
#include "framework/resource/resource_component.h"

namespace qv {

void SceneComponent::LoadScene(const std::string& assetName, int priority, Tracked* requester) {
  if (m_scenes.Contains(assetName)) {
    return Queue(LoadSceneFailureEventArgs{.SceneAssetName = assetName, .ErrorMessage = "it is there already"},
                 requester);
  }
  m_scenes[assetName].Requester = requester;
  ComponentRegistry::Find<ResourceComponent>()->LoadAsset<Template>(
      assetName, priority, {this, &SceneComponent::OnRead}, {this, &SceneComponent::OnReadFailed});
}

void SceneComponent::UnloadScene(std::string_view assetName) {
  if (Scene* scene = m_scenes.Find(assetName)) scene->At = Stage::Unloading;
}

bool SceneComponent::SceneIsLoading(std::string_view assetName) const {
  const Scene* scene = m_scenes.Find(assetName);
  return scene && scene->At < Stage::Loaded;
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, scene] : m_scenes) {
    if (scene.At == Stage::Loaded) names.push_back(name);
  }
  return names;
}

bool SceneComponent::IsAt(std::string_view assetName, Stage stage) const {
  const Scene* scene = m_scenes.Find(assetName);
  return scene && scene->At == stage;
}

void SceneComponent::OnRead(const std::string& assetName, const std::shared_ptr<Template>& tree) {
  if (!IsAt(assetName, Stage::Reading)) return;
  Scene& scene = m_scenes[assetName];
  scene.At = Stage::Read;
  scene.Tree = tree;
  Fire(LoadSceneUpdateEventArgs{.SceneAssetName = assetName, .Progress = 0.5f}, scene.Requester);
}

void SceneComponent::OnReadFailed(const std::string& assetName, const std::string& error) {
  if (!IsAt(assetName, Stage::Reading)) return;
  const Ref<Tracked> requester = m_scenes[assetName].Requester;
  m_scenes.Remove(assetName);
  Fire(LoadSceneFailureEventArgs{.SceneAssetName = assetName, .ErrorMessage = error}, requester);
}

// Hooks and handlers may load and unload scenes, so each case is done with the record before it runs any.
void SceneComponent::Advance(const std::string& assetName) {
  Scene& scene = m_scenes[assetName];
  const Ref<Tracked> requester = scene.Requester;
  switch (scene.At) {
    case Stage::Read: {
      SceneObject& root = std::exchange(scene.Tree, nullptr)->InstantiateInactive(&World::Get().Root());
      scene.Root = &root;
      scene.At = Stage::Starting;
      World::Get().SetActiveScene(&root);
      root.SetActive(true);
      return Fire(LoadSceneUpdateEventArgs{.SceneAssetName = assetName, .Progress = 1}, requester);
    }
    case Stage::Starting:
      scene.At = Stage::Loaded;
      return Fire(LoadSceneSuccessEventArgs{.SceneAssetName = assetName}, requester);
    case Stage::Unloading:
      if (scene.Root) scene.Root->Destroy();
      m_scenes.Remove(assetName);
      return;
    case Stage::Reading:
    case Stage::Loaded: return;
  }
}

void SceneComponent::UpdateModule(float, float) {
  std::vector<std::string> due;
  for (const auto& [name, scene] : m_scenes) {
    if (scene.At != Stage::Reading && scene.At != Stage::Loaded) due.push_back(name);
  }
  for (const std::string& name : due) Advance(name);
}

void SceneComponent::Shutdown() {
  for (const auto& [name, scene] : std::exchange(m_scenes, {})) {
    if (scene.Root) scene.Root->Destroy();
  }
}

}  // namespace qv
