// The notices of fingers and the mouse. A component implements the interfaces it needs. A notice goes to the nearest
// object, from the one that was hit upward, that has such a component; that object keeps the pointer until it is
// lifted.
#pragma once

#include "engine/scene/scene_object.h"

namespace qv {

struct PointerEvent {
  int Id = 0;     // kMousePointer, or a finger from 0 up
  Vec2 Position;  // screen pixels, which are the world positions of a screen canvas
  Vec2 Delta;     // since this pointer's last notice
  Vec2 PressPosition;
  float Wheel = 0;  // notches; positive is away from the player
};

class PressHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& pointer) {}
  virtual void OnPointerExit(const PointerEvent& pointer) {}
  virtual void OnPointerDown(const PointerEvent& pointer) {}
  // Always follows a down: also when the object is hidden, the focus is lost, or a drag above takes the pointer.
  virtual void OnPointerUp(const PointerEvent& pointer) {}
  // After the up, if the pointer was not dragged and is still on the object.
  virtual void OnPointerClick(const PointerEvent& pointer) {}
  // Whether it is held rather than tapped: a pointer that it lost by being hidden, and that is still down on it when
  // it shows again, presses it anew.
  virtual bool TakesBackAHeldPointer() const { return false; }

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& pointer) {}
  virtual void OnDrag(const PointerEvent& pointer) {}
  // Always follows a begin.
  virtual void OnEndDrag(const PointerEvent& pointer) {}
  // A drag, of this object or another, was let go here.
  virtual void OnDrop(const PointerEvent& pointer) {}
  virtual void OnWheel(const PointerEvent& pointer) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace qv
