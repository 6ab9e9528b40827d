// Lets physics move an object, together with the colliders on it and below it.
#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Body;

namespace qv {

// A kinematic body follows its velocity, and nothing pushes it.
QV_ENUM(BodyType, Dynamic, Kinematic, Static);

// A body has no pose of its own: place and turn its object. A moving parent therefore carries it along.
class RigidBody : public Component {
 public:
  BodyType Type = BodyType::Dynamic;
  float Mass = 1;
  float GravityScale = 1;
  float LinearDrag = 0;
  float AngularDrag = 0.05f;
  bool FreezeRotation = false;
  // Of all the body's colliders. Characters have no friction.
  float Friction = 0.4f;
  float Bounciness = 0;

  // In world units per second, at most 100.
  Vec2 Velocity;
  // In degrees per second.
  float AngularVelocity = 0;

  // Acts during the next step only. Forces add up.
  void AddForce(Vec2 force) { m_force += force; }
  // Travels there during the next step, whatever the velocity, and is drawn smoothly on the way.
  void MovePosition(Vec2 position) { m_destination = position; }

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  // Velocities, forces and moves do not outlast the body's time in the world.
  void OnDisabled() override;

 private:
  friend class Simulation;

  void ReassignColliders();

  b2Body* m_body = nullptr;
  Vec2 m_force;
  std::optional<Vec2> m_destination;
  Vec2 m_stepStart;
  float m_stepStartAngle = 0;
  Vec2 m_lastMotion;
  float m_inertiaPerMass = 1;
  bool m_shapeChanged = true;
};

}  // namespace qv
