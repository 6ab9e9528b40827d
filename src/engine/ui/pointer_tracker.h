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
  // A pointer still down after DropHidden let go of what it pressed presses again what now lies under it, if that is
  // held rather than tapped. `hit` is the topmost object at Position().
  void TakeBackHeld(SceneObject* hit);
  bool HasLostAHold() const { return m_hasLostAHold; }
  Vec2 Position() const { return m_event.Position; }

 private:
  void Hover(SceneObject* target);
  void EndPress();
  void EndDrag();

  PointerEvent m_event;
  Ref<SceneObject> m_hovered;
  Ref<SceneObject> m_pressed;
  Ref<SceneObject> m_dragTarget;
  bool m_dragging = false;
  bool m_isDown = false;
  // Whether m_pressed was set, even if it has gone since.
  bool m_pressesSomething = false;
  bool m_hasLostAHold = false;
};

}  // namespace qv
