// A sliding double metal door, which the magic-square rooms open and close. Its wings meet in the middle.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class MetalDoorItem : public Component {
 public:
  void Describe(Fields& fields) override;

  // True is open. It starts open.
  bool Status = true;

  void SetStatus(bool value) { StartOrStopDoorAnimation(true, value); }
  void StartOrStopDoorAnimation(bool run, bool status);
  bool IsMoving() const { return m_corDoor.IsRunning(); }

 private:
  Routine Slide(bool open);

  Ref<SceneObject> m_collider;  // the object of the box that blocks the way
  Ref<SceneObject> m_tfLeftDoor;
  Ref<SceneObject> m_tfRightDoor;  // mirrors the left wing
  Ref<SceneObject> m_goCloseEffect;
  RoutineSlot m_corDoor;
};

}  // namespace qv
