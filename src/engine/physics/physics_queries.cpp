// The query half of Physics.
#include <algorithm>

#include "engine/physics/collider_index_internal.h"
#include "engine/physics/intersection.h"
#include "engine/physics/physics.h"

namespace qv {
namespace {

// Longer than any level, and short enough to calculate with.
constexpr float kLongestCast = 1e5f;

std::uint32_t SerialOf(const Collider* collider) { return ColliderProxy::Of(*collider).Serial; }

// Equal distances are settled by the lower serial, which makes the result independent of the order
// in which the index visits colliders.
bool IsNearer(const CastHit& a, const CastHit& b) {
  return a.Distance != b.Distance ? a.Distance < b.Distance : SerialOf(a.Target) < SerialOf(b.Target);
}

// A shape on its way along a straight line.
class ShapeCast {
 public:
  // A direction that is not finite becomes zero, so the cast tests only the place where it starts.
  // A negative or NaN length fails the comparison and becomes 0, and kUnlimited is cut to 1e5 so
  // that the far end can still be calculated.
  ShapeCast(const Shape& shape, Vec2 direction, float length)
      : m_shape(shape),
        m_direction(IsFinite(direction) ? Normalized(direction) : Vec2()),
        m_length(length > 0 ? std::min(length, kLongestCast) : 0) {}

  // The start box joined with the same box at the far end. A box from (0, 0) to (1, 1) cast 5 to
  // the right gives (0, 0) to (6, 1).
  Rect Bounds() const {
    const Rect start = m_shape.Bounds();
    const Vec2 way = m_direction * m_length;
    return start.Including(start.Min + way).Including(start.Max + way);
  }

  // Each piece is swept only as far as the nearest impact so far. If the first piece is hit at 3
  // on a way of 10, the next is swept over 3, so any impact it reports can replace the earlier one
  // without a comparison. A collider of many pieces thus yields a single hit.
  std::optional<CastHit> Against(const ColliderProxy& proxy) const {
    std::optional<CastHit> nearest;
    for (const Shape& piece : proxy.Pieces) {
      const std::optional<Impact> impact = Sweep(m_shape, m_direction, nearest ? nearest->Distance : m_length, piece);
      if (impact) nearest = CastHit{&proxy.Owner, impact->Distance, impact->Point, impact->Normal};
    }
    return nearest;
  }

  void Shorten(float length) { m_length = length; }

 private:
  // Only a reference, so the shape has to outlive the cast. Each query keeps its cast within one
  // call, where the caller's shape still exists.
  const Shape& m_shape;
  Vec2 m_direction;
  float m_length;
};

}  // namespace

bool Physics::Overlaps(const Shape& shape, const ContactFilter& filter) {
  bool found = false;
  m_index->ForEachNear(shape.Bounds(), filter, [&](const ColliderProxy& proxy) {
    // The result is overwritten at each visit, so the walk has to end at the first hit by
    // returning false. Going on would let a later miss erase it.
    found = proxy.Touches({&shape, 1});
    return !found;
  });
  return found;
}

Collider* Physics::Overlap(const Shape& shape, const ContactFilter& filter) {
  const ColliderProxy* oldest = nullptr;
  m_index->ForEachNear(shape.Bounds(), filter, [&](const ColliderProxy& proxy) {
    // The cheap comparison of serials comes first and spares the exact test for colliders that
    // cannot win. If serials 9, 4 and 6 are visited and all touch, 6 is never tested. The walk
    // cannot end early, since an older collider may still come.
    const bool isOlder = !oldest || proxy.Serial < oldest->Serial;
    if (isOlder && proxy.Touches({&shape, 1})) oldest = &proxy;
  });
  return oldest ? &oldest->Owner : nullptr;
}

bool Physics::Overlaps(const Shape& shape, const ContactFilter& filter, const ColliderTest& isSought) {
  bool found = false;
  m_index->ForEachNear(shape.Bounds(), filter, [&](const ColliderProxy& proxy) {
    // The caller's test runs before the exact one, so shapes are compared only for colliders that
    // are sought.
    found = isSought(proxy.Owner) && proxy.Touches({&shape, 1});
    return !found;
  });
  return found;
}

ColliderList Physics::OverlapAll(const Shape& shape, const ContactFilter& filter) {
  ColliderList found;
  OverlapAll(shape, filter, found);
  return found;
}

void Physics::OverlapAll(const Shape& shape, const ContactFilter& filter, ColliderList& found) {
  OverlapAll({&shape, 1}, shape.Bounds(), filter, found);
}

// The bounds have to enclose all the shapes, since the index offers only colliders near them. One
// collider is added once, however many of the shapes it touches.
void Physics::OverlapAll(std::span<const Shape> shapes, const Rect& bounds, const ContactFilter& filter,
                         ColliderList& found) {
  found.clear();
  m_index->ForEachNear(bounds, filter, [&](const ColliderProxy& proxy) {
    if (proxy.Touches(shapes)) found.push_back(&proxy.Owner);
  });
  std::ranges::sort(found, {}, SerialOf);
}

std::optional<CastHit> Physics::Cast(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter) {
  ShapeCast cast(shape, direction, length);
  std::optional<CastHit> nearest;
  m_index->ForEachNear(cast.Bounds(), filter, [&](const ColliderProxy& proxy) {
    const std::optional<CastHit> hit = cast.Against(proxy);
    // A farther hit is dropped, and a tie goes to the older collider.
    if (!hit || (nearest && !IsNearer(*hit, *nearest))) return;
    nearest = hit;
    // Later colliders are swept only up to this hit. The area being searched was fixed before the
    // walk began and does not shrink with it.
    cast.Shorten(hit->Distance);
  });
  return nearest;
}

CastHitList Physics::CastAll(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter) {
  CastHitList hits;
  CastAll(shape, direction, length, filter, hits);
  return hits;
}

void Physics::CastAll(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter,
                      CastHitList& hits) {
  hits.clear();
  // Never shortened, unlike in Cast, because hits behind the nearest one are wanted too.
  const ShapeCast cast(shape, direction, length);
  m_index->ForEachNear(cast.Bounds(), filter, [&](const ColliderProxy& proxy) {
    if (const std::optional<CastHit> hit = cast.Against(proxy)) hits.push_back(*hit);
  });
  std::ranges::sort(hits, IsNearer);
}

bool Physics::CastMeets(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter,
                        const ColliderTest& isSought) {
  const ShapeCast cast(shape, direction, length);
  bool met = false;
  m_index->ForEachNear(cast.Bounds(), filter, [&](const ColliderProxy& proxy) {
    // Colliders that are not sought neither count nor block the way, so one standing behind a wall
    // is still met.
    met = isSought(proxy.Owner) && cast.Against(proxy);
    return !met;
  });
  return met;
}

bool Physics::CastMeets(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter,
                        const SceneObject& holder) {
  const ShapeCast cast(shape, direction, length);
  bool met = false;
  // The holder narrows the search in the index itself, so no test function has to be called for
  // each collider.
  m_index->ForEachHeldNear(holder, cast.Bounds(), filter, [&](const ColliderProxy& proxy) {
    met = cast.Against(proxy).has_value();
    return !met;
  });
  return met;
}

}  // namespace qv
