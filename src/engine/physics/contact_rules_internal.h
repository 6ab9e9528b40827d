// Decides which of Box2D's contacts hold: by layer, on one-way platforms, and at the seams between colliders.
#pragma once

#include "engine/physics/box2d_internal.h"
#include "engine/physics/contact_pairs.h"

namespace qv {

class ContactRules : public b2ContactFilter, public b2ContactListener {
 public:
  ContactRules(const PhysicsSettings& settings, ContactPairs& pairs) : m_settings(settings), m_pairs(pairs) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

 private:
  const PhysicsSettings& m_settings;
  ContactPairs& m_pairs;
};

}  // namespace qv
