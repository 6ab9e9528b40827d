/*
 * Carries out a scene change as a chain of stages that OnUpdate moves along. Events and helpers
 * mostly just set m_stage, and the next update acts on it: the loading form opens, TearDown clears
 * the old scene, a few frames pass, the new scene loads, and the next procedure runs. A step that
 * goes wrong leaves Stage::Failed behind, which leads to Recover. The target travels in the
 * owner's data, so Recover can enter this same procedure again with the menu as its target.
 */
#include "game/shell/procedures/procedure_change_scene.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "framework/base/base_component.h"
#include "framework/entity/entity_component.h"
#include "framework/procedure/procedure_component.h"
#include "framework/sound/sound_component.h"
#include "framework/ui/ui_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/services/utilities/constant.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/procedures/procedure_main.h"
#include "game/shell/procedures/procedure_menu.h"
#include "game/shell/startup_boxes.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/popups/load_scene_ui_form.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Time for what the teardown hid and closed to return to its pools.
constexpr int kFramesToSettle = 6;
// The forms of this group stay open across the change.
constexpr std::string_view kLastingGroup = "Ten";

// Forms still loading are cancelled first, then the loaded ones are closed by serial id. Empty
// references are skipped, and the loading screen stays because it has to cover the rest of the
// change.
void CloseFormsExcept(const Component* loadingForm) {
  UIComponent& ui = *MyGameEntry::UI;
  ui.CloseAllLoadingUIForms();
  for (const Ref<UIFormLogic>& form : ui.GetAllLoadedUIForms()) {
    const bool stays = !form || form.Get() == loadingForm || form->Group().Name == kLastingGroup;
    if (!stays) ui.CloseUIForm(form->SerialId());
  }
}

void UnloadScenes() {
  SceneComponent& scenes = *MyGameEntry::Scene;
  for (const std::string& name : scenes.GetLoadedSceneAssetNames()) scenes.UnloadScene(name);
}

}  // namespace

void ProcedureChangeScene::OnEnter() {
  // The same object serves one change after another, so the stage and the frame count are set
  // afresh on each entry.
  m_stage = Stage::OpeningForm;
  m_framesToSettle = kFramesToSettle;
  // Subscribed before the form is opened, so that a report sent during OpenLoadingForm is not
  // missed.
  m_subscriptions.Add(this, &ProcedureChangeScene::OnOpenUIFormFailureEvent);
  m_subscriptions.Add(this, &ProcedureChangeScene::OnOpenLoadSceneUIFormSuccessEvent);
  m_subscriptions.Add(this, &ProcedureChangeScene::OnLoadSceneSuccessEvent);
  m_subscriptions.Add(this, &ProcedureChangeScene::OnLoadSceneFailureEvent);
  m_subscriptions.Add(this, &ProcedureChangeScene::OnLoadSceneUpdateEvent);
  OpenLoadingForm();
  Log::Info("进入流程:ProcedureChangeScene");
}

void ProcedureChangeScene::OnUpdate(float, float) {
  switch (m_stage) {
    case Stage::OpeningForm:
      // A loading screen that is still up from the last change will not report again.
      if (!m_loadingFormSerial) TearDown(UIExtension::GetUIForm(UIFormId::LoadSceneUIForm));
      return;
    case Stage::Settling: return LoadWhenSettled();
    case Stage::Complete: return RunNextProcedure();
    case Stage::Failed: return Recover();
    case Stage::Loading:
    case Stage::GivenUp: return;
  }
}

void ProcedureChangeScene::OnLeave(bool) { Log::Info("离开流程:ProcedureChangeScene"); }

void ProcedureChangeScene::OpenLoadingForm() {
  const LoadSceneUIFormData data{.m_nextScene = MyGameEntry::MyDataTable->GetScene(NextSceneId())};
  m_loadingFormSerial = UIExtension::OpenUIForm(UIFormId::LoadSceneUIForm, data);
  // No serial has two meanings. If the form is already up, the stage stays at OpeningForm and the
  // next update tears down behind it; if there is no form at all, the change has failed.
  if (!m_loadingFormSerial && !UIExtension::HasUIForm(UIFormId::LoadSceneUIForm)) m_stage = Stage::Failed;
}

void ProcedureChangeScene::OnOpenUIFormFailureEvent(const OpenUIFormFailureEventArgs& failure) {
  // Other forms can fail in the meantime; only the serial of the loading form counts.
  if (failure.SerialId == m_loadingFormSerial) m_stage = Stage::Failed;
}

void ProcedureChangeScene::OnOpenLoadSceneUIFormSuccessEvent(const OpenLoadSceneUIFormSuccessEventArgs& opened) {
  // The stage check lets the teardown run once per change, and keeps a late report from reviving a
  // change that has failed.
  if (m_stage == Stage::OpeningForm) TearDown(opened.TargetUIForm.Get());
}

// Clears the old scene behind the loading form and picks the asset of the next one. For forms and
// entities the event goes out first, so that its listeners act before the component sweeps up what
// is left. Stage::Settling is set on the last line only, so every earlier way out ends in Recover.
void ProcedureChangeScene::TearDown(const Component* loadingForm) {
  // Until the end is reached: a handler that throws must not leave the player behind the loading screen.
  m_stage = Stage::Failed;
  Fire(RequestEndSceneObjectBehaviourEventArgs{}, this);
  Fire(CloseAllLoadingUIFormsEventArgs{}, this);
  CloseFormsExcept(loadingForm);
  MyGameEntry::Sound->StopAllSounds();
  Fire(HideAllLoadingEntitiesEventArgs{}, this);
  MyGameEntry::Entity->HideAllLoadingEntities();
  Fire(HideAllLoadedEntitiesEventArgs{}, this);
  MyGameEntry::Entity->HideAllLoadedEntities();
  Fire(RequestUnspawnAllObjectPoolEventArgs{}, this);
  UnloadScenes();
  // What the scene left and the next one both show stays uploaded; the rest is read again when it shows.
  Renderer::Get().TurnTextureEra();
  MyGameEntry::Base->ResetNormalGameSpeed();

  const int nextSceneId = NextSceneId();
  const DRScene* scene = MyGameEntry::MyDataTable->GetScene(nextSceneId);
  // Leaves the stage at Failed, so the next update goes to Recover.
  if (!scene) return Log::Warning("Can not load scene '{}' from data table.", nextSceneId);
  m_sceneAsset = AssetUtility::GetSceneAsset(scene->AssetName);
  // A reference into the component: the event must be fired before the assignment below, or its
  // listeners would see the new id as both current and next. Going from 1 to 2, they get 1 and 2.
  int& currentSceneId = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
  Fire(ReadyLoadSceneEventArgs{.CurrentSceneID = currentSceneId, .NextSceneID = nextSceneId}, this);
  currentSceneId = nextSceneId;
  m_stage = Stage::Settling;
}

void ProcedureChangeScene::LoadWhenSettled() {
  // While the wanted scene is itself still unloading, as when a scene is entered again, the count
  // does not run, since || stops at the first true. After that, 6 counts down to 0 on the sixth
  // update, and that one loads.
  if (MyGameEntry::Scene->SceneIsUnloading(m_sceneAsset) || --m_framesToSettle > 0) return;
  // Set before the call, so that a result reported from within LoadScene is not overwritten.
  m_stage = Stage::Loading;
  // What the scene holds hangs on the seed and on how many scenes came before, not on how long they lasted.
  Random::BeginStretch();
  MyGameEntry::Scene->LoadScene(m_sceneAsset, Constant::AssetPriority::SceneAsset, this);
}

void ProcedureChangeScene::OnLoadSceneSuccessEvent(const LoadSceneSuccessEventArgs& success) {
  // The event is shared by all scene loads; only the one started here with this as its sender may
  // move the stage.
  if (!IsSenderOf(success)) return;
  Log::Info("Load scene '{}' OK.", success.SceneAssetName);
  // Only marks the change as done. The next procedure starts from OnUpdate, after the listeners of
  // the two events below have run.
  m_stage = Stage::Complete;
  Fire(RequestWillStartSceneObjectBehaviourEventArgs{}, this);
  Fire(RequestStartSceneObjectBehaviourEventArgs{}, this);
}

void ProcedureChangeScene::OnLoadSceneFailureEvent(const LoadSceneFailureEventArgs& failure) {
  if (!IsSenderOf(failure)) return;
  Log::Error("Load scene '{}' failure, error message '{}'.", failure.SceneAssetName, failure.ErrorMessage);
  m_stage = Stage::Failed;
}

void ProcedureChangeScene::OnLoadSceneUpdateEvent(const LoadSceneUpdateEventArgs& update) {
  if (!IsSenderOf(update)) return;
  Log::Debug("Load scene '{}' update, progress '{:.2f}%'.", update.SceneAssetName, update.Progress * 100);
}

void ProcedureChangeScene::RunNextProcedure() {
  const std::string next = Owner().GetData(Constant::ProcedureData::NextProcedure).AsString();
  if (next == kMenuProcedure) return ChangeState<ProcedureMenu>();
  if (next == kMainProcedure) return ChangeState<ProcedureMain>();
  Log::Error("'{}' is no procedure that can follow a scene change.", next);
  // The stored name is replaced in Recover, so the same bad name is not tried twice.
  m_stage = Stage::Failed;
}

// Sends a failed change to the menu, but gives up if the menu was already the target, since trying
// again could go round forever. A failed change to scene 2 loads scene 1 with the menu; if that
// fails too, a box is shown and GivenUp keeps OnUpdate idle.
void ProcedureChangeScene::Recover() {
  const bool wasForMenu = NextSceneId() == kMenuSceneId &&
                          Owner().GetData(Constant::ProcedureData::NextProcedure).AsString() == kMenuProcedure;
  if (wasForMenu) {
    m_stage = Stage::GivenUp;
    return StartupBoxes::ShowLoadFailure("Menu");
  }
  // The screen mask waits for a hero, and none will come.
  const std::vector<Ref<UIFormLogic>> lasting = MyGameEntry::UI->GetUIGroup(kLastingGroup)->GetAllUIForms();
  for (const Ref<UIFormLogic>& form : lasting) MyGameEntry::UI->CloseUIForm(form->SerialId());
  ChangeScene(kMenuSceneId, kMenuProcedure);
}

}  // namespace qv
