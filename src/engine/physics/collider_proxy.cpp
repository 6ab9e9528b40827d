/*
 * Measures a collider's pieces and their common bounds in world space when they are out of date,
 * and tests those pieces against other shapes.
 */
#include "engine/physics/collider_proxy.h"

#include "engine/physics/box2d_internal.h"
#include "engine/physics/intersection.h"

namespace qv {
namespace {

std::uint32_t NextSerial() {
  static std::uint32_t next = 0;
  return next++;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner) : Owner(owner), Serial(NextSerial()) {}

void ColliderProxy::Measure() {
  if (IsMeasured) return;
  // Only an active collider hears that its object has moved.
  IsMeasured = Owner.IsActive();
  Pieces.clear();
  Owner.AddPieces(Pieces);
  Bounds = Pieces.empty() ? Rect::Around(Owner.Center(), {}) : Pieces.front().Bounds();
  for (std::size_t i = 1; i < Pieces.size(); ++i) {
    const Rect piece = Pieces[i].Bounds();
    Bounds = Bounds.Including(piece);
  }
  // An infinite or NaN extent leaves the collider without pieces, so the index removes it and
  // Touches answers false.
  if (!IsFinite(Bounds.Size())) Pieces.clear();
}

bool ColliderProxy::Touches(std::span<const Shape> shapes) const {
  for (const Shape& piece : Pieces) {
    for (const Shape& shape : shapes) {
      if (qv::Touches(shape, piece)) return true;
    }
  }
  return false;
}

}  // namespace qv
