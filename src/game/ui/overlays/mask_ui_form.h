// A curtain that drops over the screen, stays while something happens behind it, and falls away on
// RequestCloseScreenMaskEventArgs. It outlasts a scene change, and the hero takes no input while it is open.
#pragma once

#include "game/ui/base/framix_form.h"

namespace qv {

struct RequestCloseScreenMaskEventArgs;

struct MaskUIFormData {
  // For portals, doors and the way home.
  static constexpr float kJourneyTime = 0.5f;

  float m_maskTime = 0.3f;             // of each slide
  Callback<void()> m_onOpenCallBack;   // once the screen is covered
  Callback<void()> m_onCloseCallBack;  // the close request replaces it with its own
};

class MaskUIForm : public FramixForm {
 private:
  void OnOpen(const UserData& userData) override;
  void OnResume() override;
  void OnRequestCloseScreenMaskEvent(const RequestCloseScreenMaskEventArgs& request);
  Routine ExcuteMask();
  static Routine WhilePlayStands();
  Routine Slide(Ref<SceneObject> from, Ref<SceneObject> to);

  MaskUIFormData m_data;
  bool m_isCloseRequested = false;

  Child<> m_tfMask{this, "Curtain"};
  Child<> m_tfUpPoint{this, "UpPoint"};
  Child<> m_TfOriginPoint{this, "OriginPoint"};
  Child<> m_TfDownPoint{this, "DownPoint"};
};

}  // namespace qv
