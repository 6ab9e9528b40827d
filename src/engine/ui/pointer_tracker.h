// Follows one finger or the mouse, and turns its moves into the notices of pointer.h.
#pragma once

#include "engine/ui/pointer.h"

namespace qv {

// `hit` is the topmost object under the pointer, or null.
class PointerTracker {
 public:
  explicit PointerTracker(int id) : m_event{.Id = id} {}

  int Id() const { return m_event.Id; }

  void Press(Vec2 position, SceneObject* hit);
  void Move(Vec2 position, SceneObject* hit);
  void Lift(Vec2 position, SceneObject* hit);
  void Cancel();
  void TurnWheel(float notches, SceneObject* hit);
  // Lets go of whatever has been hidden since the pointer took hold of it.
  void DropHidden();

 private:
  void Hover(SceneObject* target);
  void EndPress();
  void EndDrag();

  PointerEvent m_event;
  Ref<SceneObject> m_hovered;
  Ref<SceneObject> m_pressed;
  Ref<SceneObject> m_dragTarget;
  bool m_dragging = false;
};

}  // namespace qv
