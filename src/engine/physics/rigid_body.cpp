/*
 * Takes a body into the simulation when it is enabled and out again when it is disabled. Both
 * ways, the colliders on and below its object first leave the body they had.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation_internal.h"

namespace qv {

void RigidBody::Describe(Fields& fields) {
  fields("Type", Type);
  fields("Mass", Mass);
  fields("GravityScale", GravityScale);
  fields("LinearDrag", LinearDrag);
  fields("AngularDrag", AngularDrag);
  fields("FreezeRotation", FreezeRotation);
  fields("Friction", Friction);
  fields("Bounciness", Bounciness);
}

void RigidBody::OnEnabled() {
  ReassignColliders();
  // Without a physics service the body is simply not added.
  if (Physics* physics = Physics::Find()) physics->m_simulation->Add(*this);
}

void RigidBody::OnDisabled() {
  ReassignColliders();
  if (Physics* physics = Physics::Find()) physics->m_simulation->Remove(*this);
  // Clears what was asked for but not yet carried out, so a body enabled again starts at rest
  // instead of acting on an old force or destination.
  Velocity = m_force = m_lastMotion = {};
  AngularVelocity = 0;
  m_destination.reset();
  Object().SetDrawOffset({});
}

void RigidBody::ReassignColliders() {
  for (Collider* collider : Object().FindAllInChildren<Collider>()) collider->LeaveBody();
}

}  // namespace qv
