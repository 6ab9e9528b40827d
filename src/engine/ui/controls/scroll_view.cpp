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
// Rows this far before and after the view, as a share of it, are laid out and drawn as if in view.
constexpr float kNearShare = 0.5f;

}  // namespace

float ScrollView::ScrolledShare() const { return InverseLerp(0, Range(), Offset()); }

void ScrollView::ScrollTo(float share) {
  RebuildLayout(Content->Object());
  m_speed = 0;
  SetOffset(Range() * share);
}

float ScrollView::ViewExtent() const { return Content->Object().Parent()->Get<RectTransform>().Size()[Along()]; }

Rect ScrollView::NearView() const {
  const Rect view = Content->Object().Parent()->Get<RectTransform>().WorldBounds();
  Vec2 margin;
  margin[Along()] = view.Size()[Along()] * kNearShare;
  return view.Grown(margin);
}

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

const ScrollView* ListAt(const SceneObject& object, const ScrollView* above) {
  const ScrollView* own = object.Find<ScrollView>();
  return own && own->IsEnabled() ? own : above;
}

const ScrollView* ListAbove(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  return parent ? ListAt(*parent, ListAbove(*parent)) : nullptr;
}

RowsInView::RowsInView(const ScrollView* list, const SceneObject& parent) {
  if (!list || !list->Content || &list->Content->Object() != &parent) return;
  m_near = list->NearView();
  m_along = list->Along();
}

bool RowsInView::LeavesOut(const SceneObject& row) const {
  if (!m_near) return false;
  const RectTransform* frame = row.Find<RectTransform>();
  const SizeFitter* fitter = row.Find<SizeFitter>();
  if (!frame || (fitter && fitter->IsEnabled())) return false;
  const Rect bounds = frame->WorldBounds();
  return bounds.Max[m_along] < m_near->Min[m_along] || bounds.Min[m_along] > m_near->Max[m_along];
}

void ScrollView::Describe(Fields& fields) {
  fields("Content", Content);
  fields("Horizontal", Horizontal);
  fields("Bar", m_bar);
}

}  // namespace qv
