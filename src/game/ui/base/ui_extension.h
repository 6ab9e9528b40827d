// Opens, finds and closes forms by their id, and the fades that forms share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"
#include "framework/base/user_data.h"
#include "game/ui/base/ui_form_id.h"

namespace qv {

class CanvasGroup;
class FramixForm;
class Slider;

struct DialogParams {
  using Handler = Callback<void(const std::string& userData)>;

  int Mode = 1;  // how many buttons
  std::string Title;
  std::string Message;
  bool PauseGame = false;
  std::string ConfirmText;
  Handler OnClickConfirm;
  std::string CancelText;
  Handler OnClickCancel;
  std::string OtherText;
  Handler OnClickOther;
  std::string UserData;
};

namespace UIExtension {

// Answers the serial id; nothing for an unknown id, or when the one instance allowed is already open or loading.
std::optional<int> OpenUIForm(UIFormId id, UserData userData = {});
// Whether this build of the game has that form. A button that leads to one it lacks is hidden.
bool HasTemplate(UIFormId id);
// An empty group name looks in every group. Null when the form is not open.
FramixForm* GetUIForm(UIFormId id, std::string_view uiGroupName = {});
// Asked for, and not yet open.
bool IsLoadingUIForm(UIFormId id);
inline bool HasUIForm(UIFormId id, std::string_view uiGroupName = {}) { return GetUIForm(id, uiGroupName) != nullptr; }
void CloseUIForm(const FramixForm& form);
// Whether any open menu covers play.
bool IsPlayCovered();

void OpenDialog(const DialogParams& params);
// There is no system dialog: it counts as confirmed at once.
inline void OpenNativeDialog(const DialogParams& params) { params.OnClickConfirm(params.UserData); }

// Both run on the scaled clock. With a duration of 0 they finish in their first step.
Routine FadeToAlpha(Ref<CanvasGroup> group, float alpha, float duration);
Routine SmoothValue(Ref<Slider> slider, float value, float duration);

}  // namespace UIExtension
}  // namespace qv
