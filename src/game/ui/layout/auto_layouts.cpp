/*
 * Sizes, scales and places rectangles inside a form. The row of pages is laid out once, at the
 * start, while scaling and vertical chains are worked out again on each update. AutoVerticalLayout
 * does nothing by itself here: its controller calls ResetSize on each in list order.
 */
#include "game/ui/layout/auto_layouts.h"

#include "engine/ui/layout.h"

namespace qv {
namespace {

constexpr float kPageGap = 20;

}  // namespace

bool ExtendTool::FramixLayoutRebuild(const Component* widget) {
  if (!widget || !widget->Object().Find<RectTransform>()) return false;
  RebuildLayout(widget->Object());
  return true;
}

void AutoFillAdaptationUIForm::Describe(Fields& fields) {
  fields("Black", m_goBlack);
  fields("Scaler", m_canvasScaler);
}

void AutoFillAdaptationUIForm::OnCreated() {
  // The first one created stays the instance; a later one takes over only if the reference is
  // empty.
  if (!Instance) Instance = this;
}

void AutoFillAdaptationUIForm::ShowOrHide(bool value) {
  Log::Debug("自适应:{0}", value);
  m_goBlack->SetActive(value);
}

void PagedRect::Describe(Fields& fields) {
  fields("SelfRect", SelfRect);
  fields("Childs", Childs);
}

void AutoHorizontalLayOut::OnStarted() {
  float x = 0;
  for (const Ref<RectTransform>& page : Childs) {
    page->FillParent();
    // With the pivot at the top left, x is the page's left edge.
    page->SetPivot(ShareOf(Align::TopLeft));
    page->Object().SetLocalPosition({x, 0});
    page->Object().SetLocalScale({1, 1});
    // Pages 1080 wide stand at 0, 1100 and 2200.
    x += PageWidth() + kPageGap;
  }
}

void AutoFillUISize::Describe(Fields& fields) {
  fields("Self", m_rtf);
  fields("Parent", m_rtfParent);
}

void AutoFillUISize::OnCreated() {
  if (!m_rtf) m_rtf = &Object().GetOrAdd<RectTransform>();
}

void AutoScale::Describe(Fields& fields) {
  fields("Parent", Parent);
  fields("Self", Self);
}

void AutoScale::OnUpdate() {
  // A height of 0 would divide by zero, so the scale then stays as it was. A parent of 300 over
  // 200 gives 1.5 on both axes.
  if (Self->Height() != 0) Self->Object().SetLocalScale(Vec2(Parent->Height() / Self->Height()));
}

void AutoVerticalLayout::Describe(Fields& fields) {
  fields("Self", m_rtfSelf);
  fields("FollowPoint", m_rtfFollowPoint);
  fields("ChildBottomPoint", m_rtfChildBottomPoint);
  fields("OffsetValue", m_offsetValue);
  fields("EnableHeight", m_enableHeight);
}

void AutoVerticalLayout::ResetSize() {
  if (!m_rtfSelf || !m_rtfFollowPoint || !m_rtfChildBottomPoint) return;
  // Moves before measuring, so that a bottom point that moves along with it is read in its new
  // place.
  m_rtfSelf->Object().SetPosition(m_rtfFollowPoint->Position());
  if (!m_enableHeight) return;
  const SceneObject& parent = *m_rtfSelf->Object().Parent();
  // Both points go into the parent's space, so the height is not skewed by scaling higher up.
  // Points 240 apart give 250 with the default offset.
  const Vec2 top = parent.PointToLocal(m_rtfFollowPoint->Position());
  const Vec2 bottom = parent.PointToLocal(m_rtfChildBottomPoint->Position());
  m_rtfSelf->SetHeight(Distance(top, bottom) + m_offsetValue);
}

void AutoVerticalLayoutController::OnUpdate() {
  // A layout that hangs from the end of another must come after it in the list.
  for (const Ref<AutoVerticalLayout>& layout : m_avl) layout->ResetSize();
}

}  // namespace qv
