// Where something stands and which way it faces.
#pragma once

#include "engine/scene/scene_object.h"

namespace qv {

struct Pose {
  Vec2 Position;
  float Rotation = 0;
  bool Turned = false;  // facing left

  static Pose Of(const SceneObject& object) { return {object.Position(), object.Rotation(), object.IsTurned()}; }
  // With its right axis along `direction`.
  static Pose Along(Vec2 position, Vec2 direction) { return {position, AngleOf(direction)}; }

  Pose At(Vec2 position) const { return {position, Rotation, Turned}; }
  void ApplyTo(SceneObject& object) const {
    object.SetPosition(Position);
    object.SetRotation(Rotation);
    object.SetTurned(Turned);
  }
};

}  // namespace qv
