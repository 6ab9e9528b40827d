/*
 * Keeps a Box2D world in step with the scene's rigid bodies and colliders. A solid collider is
 * fitted to its rigid body's b2Body, or to a static body of its own when it has none. Step copies
 * poses, masses and velocities in, runs Box2D, then moves the scene objects by the result.
 * m_bodies holds bare pointers, so Remove has to come before a rigid body dies. m_shapeChanged
 * tells the next step that fixtures changed.
 */
#include <algorithm>

#include "engine/physics/fixtures_internal.h"
#include "engine/physics/simulation_internal.h"

namespace qv {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// On a dynamic body SetMassData takes a mass of zero or less as 1, so such masses are raised to
// this instead.
constexpr float kLeastMass = 0.0001f;
// A pose that differs by less than this, in units or radians, has only been rounded.
constexpr float kSamePose = 1e-5f;

b2BodyType TypeInBox2D(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: break;
  }
  return b2_staticBody;
}

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }
Vec2 FiniteOrZero(Vec2 vector) { return IsFinite(vector) ? vector : Vec2(); }

void CopyPose(const SceneObject& object, b2Body& body) {
  const b2Vec2 position = ToBox2D(FiniteOrZero(object.Position()));
  const float angle = ToRadians(FiniteOrZero(object.Rotation()));
  // A pose that the last step wrote to the scene comes back slightly rounded, its angle by way of
  // degrees. Skipping SetTransform then keeps Box2D's own pose and spares it refitting the broad
  // phase.
  const bool hasMoved = (position - body.GetPosition()).LengthSquared() > kSamePose * kSamePose;
  if (hasMoved || std::abs(angle - body.GetAngle()) > kSamePose) body.SetTransform(position, angle);
}

Affine WorldToBody(const SceneObject& object) {
  const Vec2 axis = DirectionOf(FiniteOrZero(object.Rotation()));
  // Leaves out the object's scale, which a Box2D body cannot hold. For an unturned object at (3,
  // 0), the world point (4, 0) becomes (1, 0).
  return Affine{axis, Perpendicular(axis), FiniteOrZero(object.Position())}.Inverse();
}

b2Body* CreateBody(b2World& world) {
  const b2BodyDef definition;
  return world.CreateBody(&definition);
}

}  // namespace

Simulation::Simulation(const PhysicsSettings& settings, ContactPairs& pairs)
    : m_rules(settings, pairs), m_world(ToBox2D(settings.Gravity())) {
  m_world.SetAllowSleeping(false);
  m_world.SetContactFilter(&m_rules);
  m_world.SetContactListener(&m_rules);
}

void Simulation::SetGravity(Vec2 gravity) { m_world.SetGravity(ToBox2D(FiniteOrZero(gravity))); }

void Simulation::Add(RigidBody& body) {
  body.m_body = CreateBody(m_world);
  body.m_shapeChanged = true;
  m_bodies.push_back(&body);
}

void Simulation::Remove(RigidBody& body) {
  if (std::erase(m_bodies, &body) > 0) m_world.DestroyBody(body.m_body);
  body.m_body = nullptr;
}

void Simulation::Update(ColliderProxy& proxy) {
  // The owner is asked once, and a null answer is kept too. Only Remove makes the next update ask
  // again.
  if (!std::exchange(proxy.KnowsBody, true)) proxy.Body = proxy.Owner.Body();
  if (proxy.Owner.IsTrigger()) return RemoveFixtures(proxy);

  proxy.Measure();
  if (RigidBody* body = proxy.Body) {
    // Nothing is fitted while the rigid body has no b2Body. The flag is or-ed in, since a collider
    // that changed nothing must not wipe out the change another one reported before the step.
    if (body->m_body) body->m_shapeChanged |= FitFixtures(proxy, *body->m_body, WorldToBody(body->Object()));
    return;
  }
  if (!proxy.OwnStaticBody) proxy.OwnStaticBody = CreateBody(m_world);
  CopyPose(proxy.Owner.Object(), *proxy.OwnStaticBody);
  FitFixtures(proxy, *proxy.OwnStaticBody, WorldToBody(proxy.Owner.Object()));
}

// The proxy keeps its handle of the body, which the exit notices still have to reach.
void Simulation::Remove(ColliderProxy& proxy) {
  RemoveFixtures(proxy);
  proxy.KnowsBody = false;
}

void Simulation::RemoveFixtures(ColliderProxy& proxy) {
  // A collider without fixtures had no part in the inertia, so its going leaves the flag alone.
  if (proxy.Body && !proxy.Fixtures.empty()) proxy.Body->m_shapeChanged = true;
  DestroyFixtures(proxy);
  if (proxy.OwnStaticBody) m_world.DestroyBody(std::exchange(proxy.OwnStaticBody, nullptr));
}

void Simulation::Step(float seconds) {
  for (RigidBody* body : m_bodies) CopyIn(*body, seconds);
  m_world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (RigidBody* body : m_bodies) CopyOut(*body);
}

void Simulation::CopyIn(RigidBody& body, float seconds) {
  b2Body& simulated = *body.m_body;
  CopyPose(body.Object(), simulated);
  body.m_stepStart = FromBox2D(simulated.GetPosition());
  body.m_stepStartAngle = simulated.GetAngle();
  // Comes before the velocities and the force, because Box2D ignores both on a body that is still
  // static.
  CopyMassIn(body);

  const bool isLed = body.m_destination.has_value();
  // A led body gets the velocity that covers the gap in one step: from x = 2 to x = 3 in 0.02
  // seconds is 50 units a second. Gravity and linear damping are switched off below, as they would
  // alter it.
  const Vec2 velocity = isLed ? (*body.m_destination - body.m_stepStart) / seconds : body.Velocity;
  simulated.SetLinearVelocity(ToBox2D(FiniteOrZero(velocity)));
  simulated.SetAngularVelocity(body.FreezeRotation ? 0 : ToRadians(FiniteOrZero(body.AngularVelocity)));
  simulated.SetGravityScale(isLed ? 0 : body.GravityScale);
  simulated.SetLinearDamping(isLed ? 0 : std::max(body.LinearDrag, 0.f));
  simulated.SetAngularDamping(std::max(body.AngularDrag, 0.f));
  // The force acts for one step and is then cleared, even on a body that is not dynamic, where
  // Box2D ignores it.
  simulated.ApplyForceToCenter(ToBox2D(FiniteOrZero(std::exchange(body.m_force, {}))), true);
}

// Box2D works the mass out anew whenever a fixture goes or the type changes; ours is the authored one.
void Simulation::CopyMassIn(RigidBody& body) {
  b2Body& simulated = *body.m_body;
  if (simulated.GetType() != TypeInBox2D(body.Type)) simulated.SetType(TypeInBox2D(body.Type));
  if (std::exchange(body.m_shapeChanged, false)) body.m_inertiaPerMass = InertiaPerMass(simulated);

  const float mass = std::max(body.Mass, kLeastMass);
  // The centre of mass stays at the body's origin, wherever the colliders sit. Mass 2 with 0.5
  // inertia per mass gives 1; an inertia of 0 keeps contacts from turning the body.
  const b2MassData data{mass, {0, 0}, body.FreezeRotation ? 0 : mass * body.m_inertiaPerMass};
  if (simulated.GetMass() != data.mass || simulated.GetInertia() != data.I) simulated.SetMassData(&data);
}

// The object is moved by what the body moved, rather than to where it is: a parent that moved too adds its share.
void Simulation::CopyOut(RigidBody& body) {
  const b2Body& simulated = *body.m_body;
  const bool wasLed = std::exchange(body.m_destination, std::nullopt).has_value();
  // A led body's velocity was made up for this step, so the authored one is kept for when it is no
  // longer led.
  if (!wasLed) body.Velocity = FromBox2D(simulated.GetLinearVelocity());
  body.AngularVelocity = ToDegrees(simulated.GetAngularVelocity());
  body.m_lastMotion = FromBox2D(simulated.GetPosition()) - body.m_stepStart;

  SceneObject& object = body.Object();
  const float turn = ToDegrees(simulated.GetAngle() - body.m_stepStartAngle);
  if (body.m_lastMotion != Vec2()) object.Translate(body.m_lastMotion);
  if (turn != 0) object.SetRotation(object.Rotation() + turn);
}

void Simulation::SmoothDrawing(float share) {
  // With a last motion of (4, 0) and a share of 0.25 the offset is (-3, 0), one unit past the
  // start. A share of 1 gives no offset. Turns are not smoothed.
  for (RigidBody* body : m_bodies) body->Object().SetDrawOffset(body->m_lastMotion * (share - 1));
}

}  // namespace qv
