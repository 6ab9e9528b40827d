/*
 * Turns a target on each physics step, at a fixed speed or at one that eases. Both components end
 * in Turn, which spins the target about z by its rotation and imitates a turn about x or y by its
 * scale.
 */
#include "game/items/effects/spin.h"

namespace qv {

void Rotate::Describe(Fields& fields) {
  fields("Target", Target);
  fields("RotateDirection", RotateDirection);
  fields("RotateSpeed", RotateSpeed);
  fields("SpeedPower", SpeedPower);
}

void Rotate::OnFixedStep() {
  if (Target) Turn(RotateSpeed);
}

void Rotate::Turn(float speed) {
  // Turn uses Target unchecked, so both callers test it first.
  const float amount = Clock::FixedStep() * speed * SpeedPower;
  Target->SetLocalRotation(Repeat(Target->LocalRotation() + RotateDirection.z * amount, 360));
  if (RotateDirection.x == 0 && RotateDirection.y == 0) return;
  m_tilt = {Repeat(m_tilt.x + RotateDirection.x * amount, 360), Repeat(m_tilt.y + RotateDirection.y * amount, 360)};
  // The cosine of the tilt flattens the sprite: at 60 degrees about y its width is 0.5, at 90 it
  // is 0, and at 180 it is -1, a mirror image. Both axes are overwritten, so with a tilt about x
  // alone the width becomes 1.
  Target->SetLocalScale({DirectionOf(m_tilt.y).x, DirectionOf(m_tilt.x).x});
}

void RotateControl::Describe(Fields& fields) {
  Rotate::Describe(fields);
  fields("CurrentSpeed", CurrentSpeed);
  fields("Damp", Damp);
  fields("Run", Run);
}

void RotateControl::OnFixedStep() {
  if (!Target) return;
  // Each step closes a share of the gap. With Damp 5 and a step of 0.02 s that is a tenth: from 0
  // towards 10 the speed goes 1, 1.9, 2.71.
  CurrentSpeed = Lerp(CurrentSpeed, Run ? RotateSpeed : 0, Damp * Clock::FixedStep());
  Turn(CurrentSpeed);
}

}  // namespace qv
