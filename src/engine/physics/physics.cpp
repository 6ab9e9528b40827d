/*
 * Ties the world's fixed step to three parts: the index that queries search, the pairs of
 * colliders, and the simulation that moves bodies. Changes to colliders reach the index at once
 * through MarkChanged, while m_changed gathers them for the next Step. Step hands that list first
 * to the simulation and then to the trigger search, and empties it before notices go out.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index_internal.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/simulation_internal.h"
#include "engine/scene/component_types.h"
#include "engine/scene/world.h"

namespace qv {

// The parts are built in the order they are declared, because the pairs need the index and the
// simulation needs the pairs.
Physics::Physics(const PhysicsSettings& settings)
    : m_settings(settings),
      m_index(std::make_unique<ColliderIndex>()),
      m_pairs(std::make_unique<ContactPairs>(m_settings, *m_index)),
      m_simulation(std::make_unique<Simulation>(m_settings, *m_pairs)) {
  World::Get().PhysicsStep.Add(this, &Physics::Step);
  World::Get().StepsDone.Add(this, [this] { m_simulation->SmoothDrawing(Clock::StepShare()); });
}

Physics::~Physics() = default;

Vec2 Physics::Gravity() const { return m_simulation->Gravity(); }
void Physics::SetGravity(Vec2 gravity) { m_simulation->SetGravity(gravity); }

void Physics::SyncTransforms() { m_index->FileChanged(); }

void Physics::Step() {
  for (const Collider* collider : m_changed) {
    if (collider && collider->IsActive()) m_simulation->Update(ColliderProxy::Of(*collider));
  }
  m_pairs->BeginStep();
  m_simulation->Step(Clock::FixedStep());
  m_pairs->FindTriggerPairs(m_changed);

  for (const Collider* collider : m_changed) {
    if (collider) ColliderProxy::Of(*collider).ChangedSinceStep = false;
  }
  // Flags and list are reset before the notices, so a collider that changes during delivery is
  // kept for the next step rather than wiped here.
  m_changed.clear();
  m_pairs->DeliverNotices();
}

void Physics::MarkChanged(ColliderProxy& proxy) {
  m_index->MarkChanged(proxy);
  // The exchange returns the old flag, so a collider moved five times between steps is listed
  // once.
  if (!std::exchange(proxy.ChangedSinceStep, true)) m_changed.push_back(&proxy.Owner);
}

void Physics::Remove(ColliderProxy& proxy) {
  m_index->Remove(proxy);
  m_simulation->Remove(proxy);
  m_pairs->EndPairsOf(proxy);
}

void RegisterPhysicsComponents() {
  ComponentTypes::Add<RigidBody>("RigidBody");
  ComponentTypes::Add<BoxCollider>("BoxCollider");
  ComponentTypes::Add<CircleCollider>("CircleCollider");
  ComponentTypes::Add<CapsuleCollider>("CapsuleCollider");
  ComponentTypes::Add<PolygonCollider>("PolygonCollider");
}

}  // namespace qv
