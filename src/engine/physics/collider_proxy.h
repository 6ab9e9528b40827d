// What the parts of the physics keep about one collider. Nothing outside this folder needs it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

class b2DynamicTree;
class b2Fixture;

namespace qv {

class ContactListener;

// The components of an object that hear of contacts, by their place among its components.
struct ListenersOfObject {
  // The object's components stamp when they were found; none has 0.
  std::uint64_t Stamp = 0;
  std::vector<std::pair<std::size_t, ContactListener*>> Found;
};

struct ColliderProxy {
  explicit ColliderProxy(Collider& owner);
  static ColliderProxy& Of(const Collider& collider) { return *collider.m_proxy; }

  // Brings Pieces and Bounds up to date.
  void Measure();
  bool Touches(std::span<const Shape> shapes) const;

  Collider& Owner;
  // Orders results and notices, so that a run repeats.
  std::uint32_t Serial;
  std::vector<Shape> Pieces;
  Rect Bounds;
  bool IsMeasured = false;

  // ColliderIndex's
  b2DynamicTree* Tree = nullptr;
  int TreeNode = 0;
  Vec2 IndexedCenter;
  bool AwaitsIndexing = false;
  // The object whose colliders it is counted among while it is filed: its body's, or its own where it has none.
  const SceneObject* Holder = nullptr;

  // Simulation's
  Ref<RigidBody> Body;
  bool KnowsBody = false;
  b2Body* OwnStaticBody = nullptr;
  std::vector<b2Fixture*> Fixtures;
  // The pieces that the fixtures were made from, in their body's space.
  std::vector<Shape> FixturePieces;

  // ContactPairs'
  bool ChangedSinceStep = false;
  int PairCount = 0;
  // Those of the collider's object, and of its body's object.
  std::array<ListenersOfObject, 2> Listeners;
};

}  // namespace qv
