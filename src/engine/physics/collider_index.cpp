/*
 * Keeps the box of each filed collider in a Box2D tree chosen by its layer and by whether it is a
 * trigger, and lists the collider under its holder. A change only queues the collider; filing then
 * measures it and moves its node, plants a new one, or removes it when it has no pieces.
 */
#include "engine/physics/collider_index_internal.h"

namespace qv {
namespace {

// A longer move is a jump to another place, which says nothing about the next one.
constexpr float kLongestSteadyMove = 1;

}  // namespace

void ColliderIndex::MarkChanged(ColliderProxy& proxy) {
  // The flag keeps a collider from being queued twice between two filings.
  if (!std::exchange(proxy.AwaitsIndexing, true)) m_changed.push_back(&proxy.Owner);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
  Unplant(proxy);
  ForgetHolder(proxy);
}

void ColliderIndex::Unplant(ColliderProxy& proxy) {
  if (proxy.Tree) std::exchange(proxy.Tree, nullptr)->DestroyProxy(proxy.TreeNode);
}

void ColliderIndex::ForgetHolder(ColliderProxy& proxy) {
  const SceneObject* holder = std::exchange(proxy.Holder, nullptr);
  if (!holder) return;
  // Hold sets Holder and adds the list entry together, so a set Holder is always found here.
  const auto held = m_held.find(holder);
  std::erase(held->second, &proxy);
  if (held->second.empty()) m_held.erase(held);
}

void ColliderIndex::Hold(ColliderProxy& proxy) {
  const RigidBody* body = proxy.Owner.Body();
  proxy.Holder = body ? &body->Object() : &proxy.Owner.Object();
  m_held[proxy.Holder].push_back(&proxy);
}

void ColliderIndex::FileChanged() {
  for (const Collider* collider : m_changed) {
    if (!collider) continue;
    ColliderProxy& proxy = ColliderProxy::Of(*collider);
    proxy.AwaitsIndexing = false;
    if (collider->IsActive()) File(proxy);
  }
  m_changed.clear();
}

void ColliderIndex::File(ColliderProxy& proxy) {
  proxy.Measure();
  if (proxy.Pieces.empty()) return Remove(proxy);

  if (!proxy.Holder) Hold(proxy);
  Forest& forest = proxy.Owner.IsTrigger() ? m_triggers : m_solids;
  b2DynamicTree& tree = forest.Trees[proxy.Owner.Layer().Index()];
  const Vec2 move = proxy.Bounds.Center() - std::exchange(proxy.IndexedCenter, proxy.Bounds.Center());
  if (proxy.Tree == &tree) {
    // A move of (0.6, 0.6) has a squared length of 0.72 and is passed on, so the tree stretches
    // the box ahead; (1, 0) is not below 1 and counts as none.
    const bool isSteady = SquaredLength(move) < kLongestSteadyMove * kLongestSteadyMove;
    tree.MoveProxy(proxy.TreeNode, ToBox2D(proxy.Bounds), ToBox2D(isSteady ? move : Vec2()));
    return;
  }
  // A new layer or trigger state picks another tree. TreeNode is overwritten below, so the old
  // node has to go first or it would stay behind.
  Unplant(proxy);
  forest.Planted = forest.Planted | proxy.Owner.Layer();
  proxy.Tree = &tree;
  proxy.TreeNode = tree.CreateProxy(ToBox2D(proxy.Bounds), &proxy);
}

}  // namespace qv
