// Moves the bodies. The scene is the truth: each step copies poses and velocities into Box2D, and the motion back.
#pragma once

#include <vector>

#include "engine/physics/contact_rules_internal.h"

namespace qv {

class Simulation {
 public:
  Simulation(const PhysicsSettings& settings, ContactPairs& pairs);

  Vec2 Gravity() const { return FromBox2D(m_world.GetGravity()); }
  void SetGravity(Vec2 gravity);

  void Add(RigidBody& body);
  // Its colliders must have been removed.
  void Remove(RigidBody& body);
  // Gives a changed collider its body, and fixtures if it is solid.
  void Update(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);

  void Step(float seconds);
  // Draws every body `share` of the way from where the last step found it to where it left it.
  void SmoothDrawing(float share);

 private:
  void RemoveFixtures(ColliderProxy& proxy);
  static void CopyIn(RigidBody& body, float seconds);
  static void CopyMassIn(RigidBody& body);
  static void CopyOut(RigidBody& body);

  ContactRules m_rules;
  b2World m_world;
  std::vector<RigidBody*> m_bodies;
};

}  // namespace qv
