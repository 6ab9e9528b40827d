/*
 * Pointer positions become shares of the handle's track, then values; Arrange goes the other way
 * and anchors the handle at the share its value gives. Dragging therefore never moves the handle
 * directly. A press is treated as the first drag, so both controls respond before the pointer
 * moves.
 */
#include "engine/ui/controls/slider.h"

namespace qv {
namespace {

// Where the pointer is along the handle's track, from 0 at the left or bottom to 1.
float ShareAlongTrack(const RectTransform& handle, Axis axis, const PointerEvent& pointer) {
  const SceneObject& track = *handle.Object().Parent();
  const Rect area = track.Get<RectTransform>().Area();
  return InverseLerp(area.Min[axis], area.Max[axis], track.PointToLocal(pointer.Position)[axis]);
}

void AnchorAlongTrack(RectTransform& handle, Axis axis, float from, float to) {
  Anchors anchors = handle.GetAnchors();
  anchors.Min[axis] = from;
  anchors.Max[axis] = to;
  handle.SetAnchors(anchors);
}

}  // namespace

void Slider::SetValue(float value) {
  // NaN differs even from itself, so it would be told as a change each time.
  if (std::isnan(value)) return;
  value = Clamp(WholeNumbers ? static_cast<float>(RoundToInt(value)) : value, Min, Max);
  // The value is stored before listeners are told, so they can read it from Value().
  if (std::exchange(m_value, value) != value) ValueChanged(value);
}

void Slider::Arrange(Axis axis) {
  Control::Arrange(axis);
  if (axis != kAxisX) return;
  const float share = InverseLerp(Min, Max, m_value);
  if (m_fill) m_fill->SetFillAmount(share);
  if (m_handle) AnchorAlongTrack(*m_handle, kAxisX, share, share);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
  if (Interactable && m_handle) SetValue(Lerp(Min, Max, ShareAlongTrack(*m_handle, kAxisX, pointer)));
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("Min", Min);
  fields("Max", Max);
  fields("WholeNumbers", WholeNumbers);
  fields("Value", m_value);
  fields("Fill", m_fill);
  fields("Handle", m_handle);
}

void ScrollBar::SetValue(float value) {
  const float before = m_value;
  Show(value);
  // Compared after Show has limited it, so dragging on past the track's end tells nothing more.
  if (m_value != before) ValueChanged(m_value);
}

void ScrollBar::Arrange(Axis axis) {
  Control::Arrange(axis);
  if (!m_handle || axis != Along()) return;
  // Anchors count up from the bottom but the value counts down from the top. With HandleShare 0.2
  // and value 0.25 the handle starts 0.2 from the top and spans 0.6 to 0.8.
  const float low = axis == kAxisX ? HandleStart() : 1 - HandleStart() - HandleShare;
  AnchorAlongTrack(*m_handle, axis, low, low + HandleShare);
}

float ScrollBar::PlaceOf(const PointerEvent& pointer) const {
  const float share = ShareAlongTrack(*m_handle, Along(), pointer);
  return Along() == kAxisX ? share : 1 - share;
}

void ScrollBar::OnPointerDown(const PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  if (!m_handle) return;
  m_grip = PlaceOf(pointer) - HandleStart();
  const bool missedHandle = m_grip < 0 || m_grip > HandleShare;
  // A press on the bare track centres the handle on the pointer; one on the handle keeps its grip,
  // so the handle doesn't jump.
  if (missedHandle) m_grip = HandleShare / 2;
  OnDrag(pointer);
}

void ScrollBar::OnDrag(const PointerEvent& pointer) {
  if (Interactable && m_handle) SetValue(InverseLerp(0, 1 - HandleShare, PlaceOf(pointer) - m_grip));
}

void ScrollBar::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("Value", m_value);
  fields("HandleShare", HandleShare);
  fields("Handle", m_handle);
}

}  // namespace qv
