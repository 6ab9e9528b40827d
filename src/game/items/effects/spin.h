// Components that turn an object a little on every physics step.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class Rotate : public Component {
 public:
  Ref<SceneObject> Target;
  // Degrees a second at a speed of 1. About z the target spins. About x and y it is seen edge-on and then from behind,
  // which takes over its scale along the other axis.
  Vec3 RotateDirection{0, 0, 0};
  float RotateSpeed = 10;
  float SpeedPower = 1;

  void Describe(Fields& fields) override;

 protected:
  void Turn(float speed);

 private:
  void OnFixedStep() override;

  Vec2 m_tilt{0, 0};  // degrees about x and y
};

// Eases up to its speed while it runs, and down to a stop when it does not.
class RotateControl : public Rotate {
 public:
  float CurrentSpeed = 0;
  float Damp = 5;
  bool Run = true;

  void Describe(Fields& fields) override;

 private:
  void OnFixedStep() override;
};

}  // namespace qv
