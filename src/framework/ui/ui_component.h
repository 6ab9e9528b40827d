// Opens forms in groups and reuses their instances. Opening completes in a later update; closing is immediate.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object_tree.h"
#include "framework/base/framework_component.h"
#include "framework/ui/ui_group.h"

namespace qv {

struct OpenUIFormSuccessEventArgs : Event<OpenUIFormSuccessEventArgs> {
  Ref<UIFormLogic> UIForm;
};

// The failure has been logged as well.
struct OpenUIFormFailureEventArgs : Event<OpenUIFormFailureEventArgs> {
  int SerialId = 0;
  std::string UIFormAssetName;
  std::string ErrorMessage;
};

struct OpenUIFormOptions {
  int Priority = 0;
  bool PauseCoveredUIForm = false;
  UserData Data;
};

class UIComponent : public FrameworkModule {
 public:
  void Describe(Fields& fields) override;

  // Answers the form's serial id, which is never 0.
  int OpenUIForm(const std::string& assetName, std::string_view groupName, OpenUIFormOptions options = {});
  // Drops a form that is still loading. An unknown id does nothing.
  void CloseUIForm(int serialId, const UserData& userData = {});
  void CloseAllLoadedUIForms();
  void CloseAllLoadingUIForms() { m_loading.clear(); }
  // Brings an open form to the top of its group.
  void RefocusUIForm(UIFormLogic& form, const UserData& userData = {});

  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
  bool IsLoadingUIForm(int serialId) const { return m_loading.contains(serialId); }
  bool IsLoadingUIForm(std::string_view assetName) const;
  // Each answers null when there is none.
  UIFormLogic* GetUIForm(int serialId) const;
  UIFormLogic* GetUIForm(std::string_view assetName) const;
  UIGroup* GetUIGroup(std::string_view name);
  // Group by group, each from the top down.
  std::vector<Ref<UIFormLogic>> GetAllLoadedUIForms() const;

 private:
  struct Loading {
    std::string AssetName;
    std::string GroupName;
    OpenUIFormOptions Options;
  };

  void OnStarted() override;
  void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;
  void Open(int serialId, const Loading& loading, const Template& asset);

  Ref<SceneObject> m_root;
  std::string m_groupHelper;
  std::vector<UIGroup> m_groups;
  std::optional<InstancePool> m_instances;
  std::map<int, Loading> m_loading;
  std::vector<Ref<UIFormLogic>> m_updating;
  int m_lastSerialId = 0;
  bool m_isShutdown = false;
};

}  // namespace qv
