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

  Axis Along() const { return Horizontal ? kAxisX : kAxisY; }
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

}  // namespace qv
