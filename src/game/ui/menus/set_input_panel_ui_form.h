// Lays out the on-screen controls: the player drags copies of the stick and the buttons where the thumbs want them and
// sizes them with two sliders. Nothing is stored until the layout is saved.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_event_listener.h"

namespace qv {

class SetInputPanelUIForm : public FramixForm {
 public:
  static constexpr int kPanelCount = 8;

  void Describe(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDrag(int index, const PointerEvent& pointer);
  void WatchSlider(Slider& slider, float& cached);
  void UpdatePosition();
  std::vector<Rect> KeepOut() const;
  void CarryToThisArea();
  void OnSave();
  void OnReset();
  void OnCloseButton();

  std::vector<Vec2> m_cachedPositions;
  Vec2 m_cachedArea{0, 0};  // what the working copy was laid out in
  // What the panels were last laid out for: the screen and what they keep clear of on it.
  IVec2 m_laidOutOn{0, 0};
  std::vector<Rect> m_laidOutClearOf;
  float m_cachedSliderValueDirection = 0;
  float m_cachedSliderValueOperator = 0;
  // The stick first, then the buttons in the order of the on-screen form's panels.
  std::vector<Ref<UIEventListener>> m_uils;

  Child<> m_tfArea{this, "MainPanel"};
  Child<Button> m_btnSave{this, "Save"};
  Child<Button> m_btnClose{this, "Close"};
  Child<Button> m_btnReset{this, "Reset"};
  Child<Slider> m_sliderInput{this, "StickSize/Slider"};
  Child<Slider> m_sliderOperator{this, "ButtonSize/Slider"};
};

}  // namespace qv
