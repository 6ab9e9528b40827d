/*
 * Turns a form id into its table row and the row into an asset name, by which the UI component
 * opens and finds forms. An id without a row yields an empty answer, not a failure. The fades at
 * the end are routines that share Glide and differ only in the value they set.
 */
#include "game/ui/base/ui_extension.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/ui/controls/slider.h"
#include "framework/procedure/procedure_component.h"
#include "framework/table/data_table_component.h"
#include "framework/ui/ui_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/services/utilities/constant.h"
#include "game/shell/procedures/procedure_base.h"
#include "game/tables/rows/asset_rows.h"
#include "game/ui/base/framix_form.h"

namespace qv::UIExtension {
namespace {

const DRUIForm* RowOf(UIFormId id) { return MyGameEntry::DataTable->GetDataRow<DRUIForm>(static_cast<int>(id)); }

// On the unscaled clock, so that a pause does not hold a form half faded.
template <class Set>
Routine Glide(float from, float to, float duration, Set set) {
  // The last step may run past the duration, so the end value is set once more after the loop. A
  // duration of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Clock::RealDelta();
    set(Lerp(from, to, elapsed / duration));
    co_await EndOfFrame();
  }
  set(to);
}

}  // namespace

std::optional<int> OpenUIForm(UIFormId id, UserData userData) {
  const DRUIForm* row = RowOf(id);
  if (!row) {
    Log::Warning("Can not load UI form '{}' from data table.", static_cast<int>(id));
    return std::nullopt;
  }
  UIComponent& ui = *MyGameEntry::UI;
  const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
  // A form that is still loading is not open yet, so both are asked; otherwise a second request
  // during the loading would make a second instance.
  if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(asset) || ui.HasUIForm(asset))) return std::nullopt;
  return ui.OpenUIForm(asset, row->UIGroupName,
                       {.Priority = Constant::AssetPriority::UIFormAsset,
                        .PauseCoveredUIForm = row->PauseCoveredUIForm,
                        .Data = std::move(userData)});
}

bool IsLoadingUIForm(UIFormId id) {
  const DRUIForm* row = RowOf(id);
  return row && MyGameEntry::UI->IsLoadingUIForm(AssetUtility::GetUIFormAsset(row->AssetName));
}

bool HasTemplate(UIFormId id) {
  const DRUIForm* row = RowOf(id);
  return row && Assets::Get().Exists(AssetUtility::GetUIFormAsset(row->AssetName));
}

bool IsPlayCovered() {
  return std::ranges::any_of(MyGameEntry::UI->GetAllLoadedUIForms(), [](const Ref<UIFormLogic>& form) {
    // A loaded form of another class has no overlay to ask and counts as not covering.
    const auto* menu = dynamic_cast<const FramixForm*>(form.Get());
    return menu && menu->CoversPlay();
  });
}

FramixForm* GetUIForm(UIFormId id, std::string_view uiGroupName) {
  const DRUIForm* row = RowOf(id);
  if (!row) return nullptr;
  const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
  // Null also when the open form is not a FramixForm, so HasUIForm then answers false as well.
  if (uiGroupName.empty()) return dynamic_cast<FramixForm*>(MyGameEntry::UI->GetUIForm(asset));
  const UIGroup* group = MyGameEntry::UI->GetUIGroup(uiGroupName);
  return group ? dynamic_cast<FramixForm*>(group->GetUIForm(asset)) : nullptr;
}

void CloseUIForm(const FramixForm& form) { MyGameEntry::UI->CloseUIForm(form.SerialId()); }

void OpenDialog(const DialogParams& params) {
  // With no current procedure, or one of another class, the cast gives null and the dialog opens
  // as a form.
  const auto* procedure = dynamic_cast<const ProcedureBase*>(MyGameEntry::Procedure->CurrentProcedure());
  if (procedure && procedure->UseNativeDialog()) return OpenNativeDialog(params);
  OpenUIForm(UIFormId::DialogForm, params);
}

Routine FadeToAlpha(Ref<CanvasGroup> group, float alpha, float duration) {
  // The starting alpha is read at this call, not at the routine's first step, so a change made in
  // between is overwritten.
  return Glide(group->Alpha, alpha, duration, [group](float now) { group->Alpha = now; });
}

Routine SmoothValue(Ref<Slider> slider, float value, float duration) {
  return Glide(slider->Value(), value, duration, [slider](float now) { slider->SetValue(now); });
}

}  // namespace qv::UIExtension
