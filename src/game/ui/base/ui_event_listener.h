// Hands the pointer notices of its object to whoever wants them. A callback that is not set ignores its notice.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace qv {

class UIEventListener : public Component, public PressHandler, public DragHandler {
 public:
  using Handler = Callback<void(UIEventListener&, const PointerEvent&)>;

  Handler DOnPointerEnter;
  Handler DOnPointerExit;
  Handler DOnPointerDown;
  Handler DOnPointerUp;
  Handler DOnPointerClick;
  Handler DOnBeginDrag;
  Handler DOnDrag;
  Handler DOnEndDrag;
  Handler DOnDrop;
  Handler DOnWheel;
  // For a button that is held rather than tapped.
  bool TakesBackHeldPointers = false;

  void OnPointerEnter(const PointerEvent& pointer) override { DOnPointerEnter(*this, pointer); }
  void OnPointerExit(const PointerEvent& pointer) override { DOnPointerExit(*this, pointer); }
  void OnPointerDown(const PointerEvent& pointer) override { DOnPointerDown(*this, pointer); }
  void OnPointerUp(const PointerEvent& pointer) override { DOnPointerUp(*this, pointer); }
  void OnPointerClick(const PointerEvent& pointer) override { DOnPointerClick(*this, pointer); }
  void OnBeginDrag(const PointerEvent& pointer) override { DOnBeginDrag(*this, pointer); }
  void OnDrag(const PointerEvent& pointer) override { DOnDrag(*this, pointer); }
  void OnEndDrag(const PointerEvent& pointer) override { DOnEndDrag(*this, pointer); }
  void OnDrop(const PointerEvent& pointer) override { DOnDrop(*this, pointer); }
  void OnWheel(const PointerEvent& pointer) override { DOnWheel(*this, pointer); }
  bool TakesBackAHeldPointer() const override { return TakesBackHeldPointers; }
};

}  // namespace qv
