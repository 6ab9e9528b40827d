// Moves a content rectangle within its parent, the viewport, by drag, wheel or scroll bar. A flick glides on, in real
// time, so lists also work while the game is paused.
#pragma once

#include "engine/ui/controls/slider.h"

namespace qv {

class ScrollView : public Widget, public DragHandler {
 public:
  // It rests at anchored position zero, so anchor it to the viewport's top, or its left.
  Ref<RectTransform> Content;
  bool Horizontal = false;

  // From 0 at the top or the left to 1.
  float ScrolledShare() const;
  void ScrollTo(float share);

  Axis Along() const { return Horizontal ? kAxisX : kAxisY; }
  // Where rows are kept, in the world: the view and a margin before and after it.
  Rect NearView() const;

  void Arrange(Axis axis) override;
  void Describe(Fields& fields) override;
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void OnWheel(const PointerEvent& pointer) override;

 protected:
  void OnCreated() override;
  void OnDisabled() override { m_speed = 0; }

 private:
  void OnUpdate() override;

  // The way the content moves to show what comes later.
  float Onward() const { return Horizontal ? -1.f : 1.f; }
  float ViewExtent() const;
  float Range() const { return std::max(Content->Size()[Along()] - ViewExtent(), 0.f); }
  float Offset() const { return Content->AnchoredPosition()[Along()] * Onward(); }
  void SetOffset(float offset);

  Ref<ScrollBar> m_bar;  // hidden while everything fits
  std::optional<int> m_draggingPointer;
  float m_draggedThisFrame = 0;
  float m_speed = 0;  // units a second
};

// The nearest enabled scroll list at the object, or else `above`, the one above it.
const ScrollView* ListAt(const SceneObject& object, const ScrollView* above);
// The nearest enabled scroll list above the object.
const ScrollView* ListAbove(const SceneObject& object);

// Which children of an object are rows of a scroll list that lie so far out of its view that they are neither laid
// out inside, drawn nor hit: a long list costs what its rows in view cost. Only a list's content has such rows, and
// a row whose size follows what it holds is laid out wherever it lies.
class RowsInView {
 public:
  // `list` is the nearest list above `parent`, if any.
  RowsInView(const ScrollView* list, const SceneObject& parent);

  bool LeavesOut(const SceneObject& row) const;
  // Rows are judged along X by where they lay before the list arranged them down, so those near are laid out across
  // again then.
  bool ArrangesAcrossAgain(Axis axis) const { return m_near && axis == kAxisY; }

 private:
  std::optional<Rect> m_near;  // in the world
  Axis m_along = kAxisY;
};

}  // namespace qv
