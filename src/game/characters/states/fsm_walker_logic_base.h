// A state of an enemy, the companion or an NPC, with the ways in which they keep a body on the ground and move it.
#pragma once

#include "game/characters/states/fsm_logic_base.h"

namespace qv {

class FsmWalkerLogicBase : public FsmLogicBase {
 public:
  using FsmLogicBase::FsmLogicBase;

  // What its StateMachine, and the tables, know it by.
  std::string RegisteredName;

  std::string Name() const override { return RegisteredName; }

  // Sets a body down that floats at most that far above a floor.
  void AppressGround(float maxDistance = 0.5f);
  // How far above a floor the body floated when AppressGround last found one below it.
  float GroundDistance = 0;
  // Sets MoveVelocity and hands it to the rigid body.
  void SetVelocity(Vec2 local);
  void StandStill() { SetVelocity({0, 0}); }
  // Stands, pressed lightly to the ground.
  void Settle() { Walk(0); }
  // The speed is in the tables' measure, and negative to the left. The body faces the way it goes.
  void Walk(float speed);
  // One more step of falling straight down.
  void Fall();
  void StandOrFall();
  void FaceTowards(Vec2 point);

  // Whether the body is free to go that many of its widths that way, and finds a floor there.
  bool HasFloor(Vec2 direction, float widths) const;
  // The same for every unit of the way, and no trap can strike there: a floor that a trap's course covers is none to
  // walk a beat on.
  bool HasFloorAllTheWay(Vec2 direction, float widths) const;
  // Turns about if there is room behind. Answers whether there is room ahead afterwards.
  bool TurnToFreeSide(float widths = 3);

 private:
  // A free step of that length that way lands on a floor about half the body's height below, and out of water.
  bool HasDryFloorAt(Vec2 direction, float distance) const;
};

}  // namespace qv
