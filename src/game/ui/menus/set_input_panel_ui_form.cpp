#include "game/ui/menus/set_input_panel_ui_form.h"

#include "game/events/progress_events.h"
#include "game/savedata/game_data_component.h"
#include "game/savedata/new_game.h"
#include "game/ui/controls/input_panels.h"

namespace qv {

void SetInputPanelUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("Panels", m_uils);
}

void SetInputPanelUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  m_btnSave.OnClick(&SetInputPanelUIForm::OnSave);
  m_btnReset.OnClick(&SetInputPanelUIForm::OnReset);
  m_btnClose.OnClick(&SetInputPanelUIForm::OnCloseButton, UISoundID::Close);
  for (int index = 0; index < std::ssize(m_uils); ++index) {
    m_uils[index]->DOnDrag = {this,
                              [this, index](UIEventListener&, const PointerEvent& pointer) { OnDrag(index, pointer); }};
  }
}

void SetInputPanelUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  CoverPlay();
  m_cachedPositions.clear();
  for (int index = 0; index < kPanelCount; ++index) m_cachedPositions.push_back(Saved().GetInputPanelData(index));
  m_cachedSliderValueDirection = Saved().InputDirectionSize();
  m_cachedSliderValueOperator = Saved().InputOperatorSize();
  UpdatePosition();
  m_btnSave.Hide();
}

// Where the finger goes, as far as the control stays whole on the screen and off the status display's buttons.
void SetInputPanelUIForm::OnDrag(int index, const PointerEvent& pointer) {
  SceneObject& panel = m_uils[index]->Object();
  panel.SetPosition(pointer.Position);
  KeepOnScreen(panel, HudButtonAreas());
  m_cachedPositions[index] = panel.LocalPosition();
  m_btnSave.Show();
}

void SetInputPanelUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  FramixForm::OnUpdate(elapseSeconds, realElapseSeconds);
  WatchSlider(*m_sliderInput, m_cachedSliderValueDirection);
  WatchSlider(*m_sliderOperator, m_cachedSliderValueOperator);
  KeepPanelsOnScreen();
}

// A layout saved on another screen, or a larger size, may have put a control off this one.
void SetInputPanelUIForm::KeepPanelsOnScreen() {
  const std::vector<Rect> taken = HudButtonAreas();
  for (int index = 0; index < std::ssize(m_cachedPositions) && index < std::ssize(m_uils); ++index) {
    SceneObject& panel = m_uils[index]->Object();
    KeepOnScreen(panel, taken);
    m_cachedPositions[index] = panel.LocalPosition();
  }
}

void SetInputPanelUIForm::WatchSlider(Slider& slider, float& cached) {
  if (slider.Value() == cached) return;
  m_btnSave.Show();
  cached = slider.Value();
  UpdatePosition();
}

// As the on-screen controls will show them.
void SetInputPanelUIForm::UpdatePosition() {
  for (int index = 0; index < std::ssize(m_cachedPositions) && index < std::ssize(m_uils); ++index) {
    SceneObject& panel = m_uils[index]->Object();
    panel.SetLocalPosition(m_cachedPositions[index]);
    const float size = index == 0 ? m_cachedSliderValueDirection : m_cachedSliderValueOperator;
    panel.SetLocalScale(Vec2(InputPanelScale(size)));
  }
  m_sliderInput->SetValue(m_cachedSliderValueDirection);
  m_sliderOperator->SetValue(m_cachedSliderValueOperator);
}

void SetInputPanelUIForm::OnSave() {
  for (int index = 0; index < std::ssize(m_cachedPositions); ++index) {
    Saved().SetInputPanelData(index, m_uils[index]->Object().LocalPosition());
  }
  Saved().SetInputDirectionSize(m_cachedSliderValueDirection);
  Saved().SetInputOperatorSize(m_cachedSliderValueOperator);
  m_btnSave.Hide();
  Fire(RequestSaveGameDataFileEventArgs{}, this);
}

void SetInputPanelUIForm::OnReset() {
  m_cachedPositions.assign(kNewInputPanelPlaces.begin(), kNewInputPanelPlaces.end());
  m_cachedSliderValueDirection = kNewInputPanelSize;
  m_cachedSliderValueOperator = kNewInputPanelSize;
  UpdatePosition();
  m_btnSave.Show();
}

void SetInputPanelUIForm::OnCloseButton() {
  Close(true);
  m_btnSave.Hide();
}

}  // namespace qv
