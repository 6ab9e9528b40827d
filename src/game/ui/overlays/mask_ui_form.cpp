#include "game/ui/overlays/mask_ui_form.h"

#include "framework/base/base_component.h"
#include "game/events/camera_events.h"
#include "game/services/tween.h"

namespace qv {

void MaskUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen(&MaskUIForm::OnRequestCloseScreenMaskEvent);
  m_data = userData.ValueOr<MaskUIFormData>();
  m_isCloseRequested = false;
  CoverPlay();
}

void MaskUIForm::OnResume() {
  FramixForm::OnResume();
  StartRoutine(ExcuteMask());
}

void MaskUIForm::OnRequestCloseScreenMaskEvent(const RequestCloseScreenMaskEventArgs& request) {
  m_data.m_onCloseCallBack = request.CallBack;
  m_isCloseRequested = true;
}

// A close request that comes early waits until the screen has been covered. The curtain slides on real time, so that
// a window opened as it lifts cannot hold it over that window's Close; what it then sets going is play, and waits
// while play stands still.
Routine MaskUIForm::ExcuteMask() {
  co_await Slide(&*m_tfUpPoint, &*m_TfOriginPoint);
  co_await WhilePlayStands();
  m_data.m_onOpenCallBack();
  while (!m_isCloseRequested) co_await NextFrame();
  co_await Slide(&*m_TfOriginPoint, &*m_TfDownPoint);
  co_await WhilePlayStands();
  m_data.m_onCloseCallBack();
  Close();
}

Routine MaskUIForm::WhilePlayStands() {
  while (MyGameEntry::Base->IsPlayStopped()) co_await NextFrame();
}

Routine MaskUIForm::Slide(Ref<SceneObject> from, Ref<SceneObject> to) {
  return RealTween(m_data.m_maskTime, [this, from, to](float progress) {
    m_tfMask->SetLocalPosition(Lerp(from->LocalPosition(), to->LocalPosition(), progress));
  });
}

}  // namespace qv
