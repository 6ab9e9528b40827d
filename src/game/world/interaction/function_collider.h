// Labels on level colliders, which the characters' probes read.
#pragma once

#include "engine/scene/component.h"

namespace qv {

QV_ENUM(FunctionColliderType, Null, SpeelableLadder, SpeelableRope, SpeelablePillar, WallHidePoint, Spring,
        PitfallSpine, Door, BowArrow, MittsLaser, PistolBullet, EnemyProp, MiningMachine, NPC, Portal, Prop, Fire,
        Poison);
QV_ENUM(GroundType, Null, Earth, Water, Metal, Board, Snow, Stone, Grass, Carpet, Mud);

// Says what a collider on the layer "Function" is.
class FunctionColliderBase : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("FunctionType", FunctionType);
    fields("Attackable", Attackable);
    fields("Target", Target);
  }

  FunctionColliderType FunctionType = FunctionColliderType::Null;
  bool Attackable = false;
  Ref<SceneObject> Target;  // the object that the collider stands for
};

// Says what a floor is made of. A tag that names a GroundType does the same, with less authority.
class GroundBase : public Component {
 public:
  void Describe(Fields& fields) override { fields("Ground", Ground); }

  GroundType Ground = GroundType::Null;
};

}  // namespace qv
