// Every move between scenes: behind the loading screen the old scene is torn down and the new one loads, and then the
// procedure named in "NextProcedure" runs. A change that fails leads back to the menu.
#pragma once

#include <optional>
#include <string>

#include "framework/scene/scene_component.h"
#include "game/events/scene_events.h"
#include "game/shell/procedures/procedure_base.h"

namespace qv {

struct OpenUIFormFailureEventArgs;

// Steps of the teardown, for scripts.
struct CloseAllLoadingUIFormsEventArgs : Event<CloseAllLoadingUIFormsEventArgs> {};
struct HideAllLoadedEntitiesEventArgs : Event<HideAllLoadedEntitiesEventArgs> {};

class ProcedureChangeScene : public ProcedureBase {
 private:
  enum class Stage { OpeningForm, Settling, Loading, Complete, Failed, GivenUp };

  void OnEnter() override;
  void OnUpdate(float, float) override;
  void OnLeave(bool isShutdown) override;

  void OpenLoadingForm();
  void OnOpenUIFormFailureEvent(const OpenUIFormFailureEventArgs& failure);
  void OnOpenLoadSceneUIFormSuccessEvent(const OpenLoadSceneUIFormSuccessEventArgs& opened);
  void TearDown(const Component* loadingForm);
  void LoadWhenSettled();
  void OnLoadSceneSuccessEvent(const LoadSceneSuccessEventArgs& success);
  void OnLoadSceneFailureEvent(const LoadSceneFailureEventArgs& failure);
  void OnLoadSceneUpdateEvent(const LoadSceneUpdateEventArgs& update);
  void RunNextProcedure();
  void Recover();

  Stage m_stage = Stage::OpeningForm;
  std::optional<int> m_loadingFormSerial;
  std::string m_sceneAsset;
  int m_framesToSettle = 0;
};

}  // namespace qv
