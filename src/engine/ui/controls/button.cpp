/*
 * Clicks count only while Interactable is set; a toggle sends them through SetOn, which stores the
 * state and updates the mark before listeners hear of it.
 */
#include "engine/ui/controls/button.h"

namespace qv {

void Button::OnPointerClick(const PointerEvent& pointer) {
  if (Interactable) Clicked();
}

void Toggle::SetOn(bool on) {
  if (on == m_isOn) return;
  m_isOn = on;
  ShowMark();
  ValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& pointer) {
  if (Interactable) SetOn(!m_isOn);
}

void Toggle::ShowMark() {
  if (m_mark) m_mark->SetActive(m_isOn);
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("IsOn", m_isOn);
  fields("Mark", m_mark);
}

}  // namespace qv
