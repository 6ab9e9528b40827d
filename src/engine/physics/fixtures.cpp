/*
 * Builds Box2D fixtures from a collider's world pieces, moved into the body's space. The moved
 * pieces are remembered, so that the next fit can tell whether the fixtures still match. Each
 * fixture points back to its proxy, which must therefore stay in place for as long as the fixtures
 * exist.
 */
#include <algorithm>

#include "engine/physics/fixtures_internal.h"
#include "engine/physics/intersection.h"

namespace qv {
namespace {

// A smaller difference is rounding, from the way into world space and back.
constexpr float kSameWithin = 0.001f;
// Box2D welds the corners of a polygon that is not this thick on average, and then rejects it.
constexpr float kThinnestPolygon = 0.004f;

bool IsSame(const Shape& a, const Shape& b) {
  const auto isClose = [](Vec2 p, Vec2 q) { return SquaredLength(p - q) < kSameWithin * kSameWithin; };
  return std::abs(a.Radius() - b.Radius()) < kSameWithin && std::ranges::equal(a.Vertices(), b.Vertices(), isClose);
}

void Attach(ColliderProxy& proxy, b2Body& body, const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
  definition.filter.categoryBits = LayerOfFixture(proxy.Owner.Layer());
  // Box2D copies the shape, so the caller's local one may go away afterwards.
  proxy.Fixtures.push_back(body.CreateFixture(&definition));
}

void AttachPolygon(ColliderProxy& proxy, b2Body& body, const Shape& polygon) {
  // Area over the diagonal of the bounds approximates the thickness: a strip of 1 by 0.003 has an
  // area of 0.003, below about 0.004, and gets no fixture. Its piece is still remembered, so it is
  // not tried again at every fit.
  if (SignedArea(polygon.Vertices()) < kThinnestPolygon * Length(polygon.Bounds().Size())) return;
  std::array<b2Vec2, Shape::kMaxVertices> corners;
  std::ranges::transform(polygon.Vertices(), corners.begin(), [](Vec2 vertex) { return ToBox2D(vertex); });
  b2PolygonShape shape;
  shape.Set(corners.data(), static_cast<int>(polygon.Vertices().size()));
  Attach(proxy, body, shape);
}

// A capsule is two circles and a box. The box is narrower by its skin, so every side keeps the same gap to a wall.
void AttachRound(ColliderProxy& proxy, b2Body& body, const Shape& piece) {
  const std::span<const Vec2> ends = piece.Vertices();
  for (const Vec2& end : ends) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(end);
    circle.m_radius = piece.Radius();
    Attach(proxy, body, circle);
  }
  if (ends.size() < 2) return;
  const Vec2 axis = ends[1] - ends[0];
  // A radius no greater than the skin gives a height of 0, and AttachPolygon drops the box,
  // leaving the two circles.
  const Vec2 size{Length(axis), 2 * std::max(piece.Radius() - kPolygonSkin, 0.f)};
  AttachPolygon(proxy, body, Shape::Box(ends[0] + axis / 2.f, size, AngleOf(axis)));
}

}  // namespace

bool FitFixtures(ColliderProxy& proxy, b2Body& body, const Affine& toBody) {
  const auto fits = [&](const Shape& piece, const Shape& made) { return IsSame(piece.Transformed(toBody), made); };
  // Compared with what the fixtures were made from, not with the last fit, so slow drift adds up:
  // at 0.0004 a step, the third step reaches 0.0012 and rebuilds them.
  if (std::ranges::equal(proxy.Pieces, proxy.FixturePieces, fits)) return false;

  DestroyFixtures(proxy);
  for (const Shape& worldPiece : proxy.Pieces) {
    const Shape& piece = proxy.FixturePieces.emplace_back(worldPiece.Transformed(toBody));
    if (piece.IsPolygon()) {
      AttachPolygon(proxy, body, piece);
    } else {
      AttachRound(proxy, body, piece);
    }
  }
  return true;
}

void DestroyFixtures(ColliderProxy& proxy) {
  // Goes through each fixture's own body, which may differ from the one that FitFixtures is about
  // to use.
  for (b2Fixture* fixture : proxy.Fixtures) fixture->GetBody()->DestroyFixture(fixture);
  proxy.Fixtures.clear();
  proxy.FixturePieces.clear();
}

float InertiaPerMass(const b2Body& body) {
  if (!body.GetFixtureList()) return 1;
  // Without position or rotation, the bounds are in the body's own space and do not vary as it
  // turns.
  const b2Transform unmoved(b2Vec2(0, 0), b2Rot(0));
  Rect box;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2AABB bounds;
    fixture->GetShape()->ComputeAABB(&bounds, unmoved, 0);
    box = box.Including(FromBox2D(bounds.lowerBound)).Including(FromBox2D(bounds.upperBound));
  }
  // A solid box has (width² + height²) / 12 per unit of mass: 3 by 4 gives 25 / 12, about 2.08.
  return SquaredLength(box.Size()) / 12;
}

}  // namespace qv
