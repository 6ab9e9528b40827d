/*
 * Gives widgets their rectangle and narrows the state handed down the tree through groups and
 * masks.
 */
#include "engine/ui/widget.h"

namespace qv {

RectTransform& Widget::Frame() const {
  if (!m_frame) m_frame = &Object().GetOrAdd<RectTransform>();
  return *m_frame;
}

void CanvasGroup::Affect(CanvasState& state) const {
  state.Tint.a *= Clamp01(Alpha);
  state.TakesPointers &= TakesPointers;
}

void CanvasGroup::Describe(Fields& fields) {
  fields("Alpha", Alpha);
  fields("TakesPointers", TakesPointers);
}

void Mask::Affect(CanvasState& state) const {
  const Rect own = Frame().WorldBounds();
  // Clamping both corners into the inherited clip gives the overlap: 20 to 30 under 0 to 10
  // becomes 10 to 10, which has no width.
  state.Clip = state.Clip ? Rect{state.Clip->ClosestPoint(own.Min), state.Clip->ClosestPoint(own.Max)} : own;
}

}  // namespace qv
