/*
 * Turns each collider's settings and its object's matrix into convex world-space pieces, and tells
 * the physics when they are out of date. A change clears IsMeasured, and queries call Measure on
 * the proxy before they read its pieces or bounds. Box, circle and capsule go through Place, which
 * separates scale from rotation; a polygon applies the full matrix to pieces it keeps in local
 * space.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_index_internal.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon.h"
#include "engine/physics/simulation_internal.h"

namespace qv {
namespace {

// Anything thinner would let casts through.
constexpr float kMinThickness = 0.01f;

}  // namespace

Collider::Collider() : m_proxy(std::make_unique<ColliderProxy>(*this)) {}
Collider::~Collider() = default;

RigidBody* Collider::Body() const {
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    RigidBody* body = object->Find<RigidBody>();
    // An inactive body is passed over, and the search goes on upwards.
    if (body && body->IsActive()) return body;
  }
  return nullptr;
}

Rect Collider::Bounds() const {
  m_proxy->Measure();
  return m_proxy->Bounds;
}

ColliderList Collider::Overlapping(const ContactFilter& filter) const {
  ColliderList found;
  Overlapping(filter, found);
  return found;
}

void Collider::Overlapping(const ContactFilter& filter, ColliderList& found) const {
  m_proxy->Measure();
  Physics::Get().OverlapAll(m_proxy->Pieces, m_proxy->Bounds, filter, found);
  // The collider's own shape is among those searched, so it is taken out of its own result.
  std::erase(found, this);
}

void Collider::Describe(Fields& fields) {
  fields("IsTrigger", m_isTrigger);
  fields("Offset", m_offset);
}

Vec2 Collider::Placement::SizeOf(Vec2 localSize) const {
  // Abs undoes negative sizes. A size of (2, 0) under scale (3, 1) gives (6, 0.01).
  const Vec2 size = Abs(localSize * Scale);
  return {std::max(size.x, kMinThickness), std::max(size.y, kMinThickness)};
}

Collider::Placement Collider::Place() const {
  const Affine& matrix = Object().Matrix();
  const Vec2 scale{Length(matrix.AxisX), Length(matrix.AxisY)};
  // With no width there is no direction to derive from the matrix, and dividing would give NaN.
  const Vec2 axis = scale.x > 0 ? matrix.AxisX / scale.x : Object().Right();
  // The second axis is built from the first, not from AxisY, so mirroring and shear drop out;
  // symmetric shapes can do without them.
  return {{axis, Perpendicular(axis), matrix.Point(m_offset)}, scale};
}

void Collider::OnDisabled() {
  m_proxy->IsMeasured = false;
  if (Physics* physics = Physics::Find()) physics->Remove(*m_proxy);
}

void Collider::MarkChanged() {
  m_proxy->IsMeasured = false;
  Physics* physics = Physics::Find();
  // An inactive collider only loses its measurement; OnEnabled reports it later.
  if (physics && IsActive()) physics->MarkChanged(*m_proxy);
}

void Collider::LeaveBody() {
  if (Physics* physics = Physics::Find()) {
    physics->m_simulation->Remove(*m_proxy);
    physics->m_index->ForgetHolder(*m_proxy);
  }
  MarkChanged();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("Size", m_size);
}

void BoxCollider::AddPieces(std::vector<Shape>& pieces) const {
  const Placement place = Place();
  // Sized in world units first, then placed by a frame without scale, so the minimum thickness
  // holds in the world.
  pieces.push_back(Shape::Box({}, place.SizeOf(m_size)).Transformed(place.Frame));
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("Radius", m_radius);
}

void CircleCollider::AddPieces(std::vector<Shape>& pieces) const {
  const Placement place = Place();
  const Vec2 radii = place.SizeOf({m_radius, m_radius});
  // A radius of 0.5 under scale (2, 3) gives 1 and 1.5, and the circle takes 1.5.
  pieces.push_back(Shape::Circle(place.Frame.Origin, std::max(radii.x, radii.y)));
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("Size", m_size);
  fields("Direction", m_direction);
}

void CapsuleCollider::AddPieces(std::vector<Shape>& pieces) const {
  const Placement place = Place();
  pieces.push_back(Shape::Capsule({}, place.SizeOf(m_size), m_direction).Transformed(place.Frame));
}

void PolygonCollider::SetPoints(const std::vector<Vec2>& points) {
  // AddPieces splits the outline again only when this list is empty, so old pieces must go before
  // Change announces the new points.
  m_localPieces.clear();
  Change(m_points, points);
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("Points", m_points);
}

void PolygonCollider::AddPieces(std::vector<Shape>& pieces) const {
  if (m_localPieces.empty()) m_localPieces = SplitIntoConvexPieces(m_points);
  // The offset is applied here and not kept in m_localPieces, so moving the collider needs no new
  // split.
  const Affine toWorld = Object().Matrix() * Affine{.Origin = Offset()};
  for (const Shape& localPiece : m_localPieces) {
    const Shape piece = localPiece.Transformed(toWorld);
    // A scale of 0 on one axis flattens a piece to no area, and it is left out.
    if (SignedArea(piece.Vertices()) > 0) pieces.push_back(piece);
  }
}

}  // namespace qv
