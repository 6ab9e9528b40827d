#include "engine/physics/collider_index_internal.h"

namespace qv {
namespace {

// A longer move is a jump to another place, which says nothing about the next one.
constexpr float kLongestSteadyMove = 1;

}  // namespace

void ColliderIndex::MarkChanged(ColliderProxy& proxy) {
  if (!std::exchange(proxy.AwaitsIndexing, true)) m_changed.push_back(&proxy.Owner);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
  if (proxy.Tree) std::exchange(proxy.Tree, nullptr)->DestroyProxy(proxy.TreeNode);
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

  Forest& forest = proxy.Owner.IsTrigger() ? m_triggers : m_solids;
  b2DynamicTree& tree = forest.Trees[proxy.Owner.Layer().Index()];
  const Vec2 move = proxy.Bounds.Center() - std::exchange(proxy.IndexedCenter, proxy.Bounds.Center());
  if (proxy.Tree == &tree) {
    const bool isSteady = SquaredLength(move) < kLongestSteadyMove * kLongestSteadyMove;
    tree.MoveProxy(proxy.TreeNode, ToBox2D(proxy.Bounds), ToBox2D(isSteady ? move : Vec2()));
    return;
  }
  Remove(proxy);
  forest.Planted = forest.Planted | proxy.Owner.Layer();
  proxy.Tree = &tree;
  proxy.TreeNode = tree.CreateProxy(ToBox2D(proxy.Bounds), &proxy);
}

}  // namespace qv
