#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/layout.h"

namespace qv {
namespace {

constexpr float kUnitsPerNotch = 72;
constexpr float kGlideFriction = 4;  // a second
constexpr float kSlowestGlide = 10;
// How quickly the measured speed follows the finger, a second.
constexpr float kSpeedResponse = 20;
constexpr float kSmallestHandleShare = 0.12f;

}  // namespace

float ScrollView::ScrolledShare() const { return InverseLerp(0, Range(), Offset()); }

void ScrollView::ScrollTo(float share) {
  RebuildLayout(Content->Object());
  m_speed = 0;
  SetOffset(Range() * share);
}

float ScrollView::ViewExtent() const { return Content->Object().Parent()->Get<RectTransform>().Size()[Along()]; }

void ScrollView::SetOffset(float offset) {
  Vec2 position = Content->AnchoredPosition();
  position[Along()] = Clamp(offset, 0, Range()) * Onward();
  Content->SetAnchoredPosition(position);
}

void ScrollView::OnCreated() {
  if (m_bar) m_bar->ValueChanged.Add(this, &ScrollView::ScrollTo);
}

void ScrollView::OnUpdate() {
  const float seconds = Clock::RealDelta();
  if (!Content || seconds <= 0) return;
  if (m_draggingPointer) {
    m_speed = Lerp(m_speed, std::exchange(m_draggedThisFrame, 0) / seconds, kSpeedResponse * seconds);
  } else if (std::abs(m_speed) > kSlowestGlide) {
    SetOffset(Offset() + m_speed * seconds);
    m_speed *= std::exp(-kGlideFriction * seconds);
  }
}

void ScrollView::Arrange(Axis axis) {
  if (!Content || axis != Along()) return;
  // Parents are arranged first, but the range depends on this frame's content: it takes the size it asks for now,
  // and is laid out after us as every child is. Laying it out here as well cost a long list twice its rows a frame.
  FitToContent(Content->Object(), axis);
  SetOffset(Offset());
  if (!m_bar) return;
  m_bar->Object().SetActive(Range() > 0);
  m_bar->HandleShare = std::max(InverseLerp(0, Range() + ViewExtent(), ViewExtent()), kSmallestHandleShare);
  m_bar->Show(ScrolledShare());
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
  if (m_draggingPointer) return;
  m_draggingPointer = pointer.Id;
  m_speed = 0;
  m_draggedThisFrame = 0;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  if (!Content || m_draggingPointer != pointer.Id) return;
  const float distance = Object().Matrix().Inverse().Vector(pointer.Delta)[Along()] * Onward();
  m_draggedThisFrame += distance;
  SetOffset(Offset() + distance);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
  if (m_draggingPointer == pointer.Id) m_draggingPointer.reset();
  if (!IsActive()) m_speed = 0;
}

void ScrollView::OnWheel(const PointerEvent& pointer) {
  m_speed = 0;
  if (Content) SetOffset(Offset() - pointer.Wheel * kUnitsPerNotch);
}

void ScrollView::Describe(Fields& fields) {
  fields("Content", Content);
  fields("Horizontal", Horizontal);
  fields("Bar", m_bar);
}

}  // namespace qv
