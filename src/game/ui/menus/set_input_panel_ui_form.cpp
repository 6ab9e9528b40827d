/*
 * Edits a working copy of the control layout: the places, the two sizes and the area the places
 * were measured in. Opening fills the copy from the save, dragging a panel or moving a slider
 * changes it, and saving stores the layout and asks for the file to be written. UpdatePosition
 * puts the copy on the screen, and OnUpdate calls it again when the screen size or the areas to
 * keep clear of change. A place has meaning only together with m_cachedArea, so the two must
 * change together.
 */
#include "game/ui/menus/set_input_panel_ui_form.h"

#include "engine/render/screen.h"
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
  // The index is captured by value, so each panel's handler keeps its own number after the loop
  // has moved on.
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
  m_cachedArea = Saved().InputPanelArea();
  m_cachedSliderValueDirection = Saved().InputDirectionSize();
  m_cachedSliderValueOperator = Saved().InputOperatorSize();
  UpdatePosition();
  // Comes last, because a freshly loaded layout has nothing to save yet.
  m_btnSave.Hide();
}

// Where the finger goes, as far as the control stays whole on the screen and off the status display, the toolbar and
// the other controls.
void SetInputPanelUIForm::OnDrag(int index, const PointerEvent& pointer) {
  // The dragged panel's new place is measured in the present area. The whole copy is carried there
  // first, or this one place would be in other units than the rest.
  CarryToThisArea();
  SceneObject& panel = m_uils[index]->Object();
  panel.SetPosition(pointer.Position);
  std::vector<Rect> taken = m_laidOutClearOf;
  for (int other = 0; other < std::ssize(m_uils); ++other) {
    if (other != index) taken.push_back(m_uils[other]->Object().Get<RectTransform>().WorldBounds());
  }
  MoveClear(panel, taken);
  // Read back after MoveClear, so the copy holds where the panel ended up and not where the finger
  // was.
  m_cachedPositions[index] = panel.LocalPosition();
  m_btnSave.Show();
}

void SetInputPanelUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  FramixForm::OnUpdate(elapseSeconds, realElapseSeconds);
  WatchSlider(*m_sliderInput, m_cachedSliderValueDirection);
  WatchSlider(*m_sliderOperator, m_cachedSliderValueOperator);
  // The screen or the status display may have changed since.
  if (Screen::Get().Size() != m_laidOutOn || KeepOut() != m_laidOutClearOf) UpdatePosition();
}

std::vector<Rect> SetInputPanelUIForm::KeepOut() const { return ControlsKeepOut(m_tfArea->Get<RectTransform>()); }

// The working copy as it stands in this screen's area.
void SetInputPanelUIForm::CarryToThisArea() {
  for (int index = 0; index < std::ssize(m_cachedPositions) && index < std::ssize(m_uils); ++index) {
    m_cachedPositions[index] = CarriedPlace(m_uils[index]->Object(), m_cachedPositions[index], m_cachedArea);
  }
  // Changed only after the loop, since every place in it is converted from the old area.
  if (!m_uils.empty()) m_cachedArea = LayoutArea(m_uils.front()->Object());
}

void SetInputPanelUIForm::WatchSlider(Slider& slider, float& cached) {
  if (slider.Value() == cached) return;
  m_btnSave.Show();
  // Must precede UpdatePosition, which writes the cached values back into the sliders: with the
  // old value still cached, the slider would jump back under the player's finger. The reference
  // makes this assignment change the form's own member.
  cached = slider.Value();
  UpdatePosition();
}

// As the on-screen controls will show them.
void SetInputPanelUIForm::UpdatePosition() {
  std::vector<SceneObject*> panels;
  for (int index = 0; index < std::ssize(m_cachedPositions) && index < std::ssize(m_uils); ++index) {
    SceneObject& panel = m_uils[index]->Object();
    // Panel 0 is the stick and follows the direction slider; all later panels share the operator
    // slider.
    const float size = index == 0 ? m_cachedSliderValueDirection : m_cachedSliderValueOperator;
    panel.SetLocalScale(Vec2(InputPanelScale(size)));
    panels.push_back(&panel);
  }
  // Remembered so that OnUpdate lays the panels out again only when one of these two differs.
  m_laidOutOn = Screen::Get().Size();
  m_laidOutClearOf = KeepOut();
  PlacePanels(panels, m_cachedPositions, m_cachedArea, m_laidOutClearOf);
  m_sliderInput->SetValue(m_cachedSliderValueDirection);
  m_sliderOperator->SetValue(m_cachedSliderValueOperator);
}

void SetInputPanelUIForm::OnSave() {
  for (int index = 0; index < std::ssize(m_cachedPositions); ++index) {
    Saved().SetInputPanelData(index, m_uils[index]->Object().LocalPosition());
  }
  // Stored along with the places, so that the next opening knows which area they were measured in.
  if (!m_uils.empty()) Saved().SetInputPanelArea(LayoutArea(m_uils.front()->Object()));
  Saved().SetInputDirectionSize(m_cachedSliderValueDirection);
  Saved().SetInputOperatorSize(m_cachedSliderValueOperator);
  m_btnSave.Hide();
  Fire(RequestSaveGameDataFileEventArgs{}, this);
}

void SetInputPanelUIForm::OnReset() {
  m_cachedPositions.assign(kNewInputPanelPlaces.begin(), kNewInputPanelPlaces.end());
  // The new-game places belong to the area that a default GameData carries, so both are taken
  // together.
  m_cachedArea = GameData{}.InputPanelArea;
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
