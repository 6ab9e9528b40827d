/*
 * Turns the press count, the mouse hover and Interactable into a look: Affect tints and shifts
 * what is drawn, and Arrange picks the target's sprite. Both work it out from the current state on
 * each call.
 */
#include "engine/ui/controls/control.h"

#include "engine/input/input.h"

namespace qv {

void Control::Affect(CanvasState& state) const {
  if (!Interactable) state.Tint = state.Tint * m_disabledTint;
  if (!IsPressed()) return;
  state.Tint = state.Tint * m_pressedTint;
  // The matrix turns the sink from the object's own units into those of the shift: a sink of 4
  // under a scale of 2 moves it down by 8.
  state.Shift += Object().Matrix().Vector({0, -m_sink});
}

void Control::Arrange(Axis axis) {
  Image* target = m_target ? m_target.Get() : Object().Find<Image>();
  if (axis != kAxisX || !target) return;
  if (!Interactable) {
    target->StateSprite = m_disabledSprite;
  } else if (LooksPressed()) {
    target->StateSprite = m_pressedSprite;
  } else {
    target->StateSprite = m_underMouse ? m_hoverSprite : nullptr;
  }
}

void Control::OnPointerEnter(const PointerEvent& pointer) {
  if (pointer.Id == kMousePointer) m_underMouse = true;
}

void Control::OnPointerExit(const PointerEvent& pointer) {
  if (pointer.Id == kMousePointer) m_underMouse = false;
}

void Control::Describe(Fields& fields) {
  fields("Interactable", Interactable);
  fields("Target", m_target);
  fields("HoverSprite", m_hoverSprite);
  fields("PressedSprite", m_pressedSprite);
  fields("DisabledSprite", m_disabledSprite);
  fields("PressedTint", m_pressedTint);
  fields("DisabledTint", m_disabledTint);
  fields("Sink", m_sink);
}

}  // namespace qv
