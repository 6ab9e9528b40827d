#include <algorithm>
#include <limits>

#include "engine/physics/contact_rules_internal.h"
#include "engine/physics/fixtures_internal.h"
#include "engine/physics/intersection.h"

namespace qv {
namespace {

// A platform holds what presses on it from no more than about 85 degrees off its up direction.
constexpr float kLeastUpwardness = 0.1f;
// How far a corner may have sunk into a platform and still be lifted out on top.
constexpr float kPlatformSink = 0.05f;
// Whatever rises faster than this, in units per second, is on its way through.
constexpr float kRisingSpeed = 1;
// A body may be skimming a corner while it closes in on it at no more than this share of its speed.
constexpr float kSkimmingShare = 0.35f;
constexpr float kLeastClosingSpeed = 0.01f;
// A contact is at a capsule's end when its normal lies within 45 degrees of the capsule's axis.
constexpr float kLeastEndwardness = 0.7f;

// A contact as one of its colliders meets the other. Their pieces still lie where the step began.
struct Approach {
  const ColliderProxy& Mover;
  const ColliderProxy& Obstacle;
  Vec2 Normal;    // out of the obstacle
  Vec2 Velocity;  // relative to the obstacle

  Approach Reversed() const { return {Obstacle, Mover, -Normal, -Velocity}; }
};

ColliderProxy& ProxyOf(b2Fixture* fixture) { return *reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer); }

// How far along `axis` the vertices of the collider reach, leaving out its radius.
float CoreReach(const ColliderProxy& proxy, Vec2 axis) {
  float reach = std::numeric_limits<float>::lowest();
  for (const Shape& piece : proxy.Pieces) {
    for (const Vec2& vertex : piece.Vertices()) reach = std::max(reach, Dot(vertex, axis));
  }
  return reach;
}

// The whole collider decides, not the piece that touches: a capsule halfway through must not hang by its head. It
// stands once the centre of its lower end is above the platform, which is also when the ground probes say so.
bool StandsOnPlatform(const Approach& approach) {
  const Vec2 up = approach.Obstacle.Owner.Object().Up();
  if (Dot(approach.Normal, up) < kLeastUpwardness || Dot(approach.Velocity, up) > kRisingSpeed) return false;
  const float top = CoreReach(approach.Obstacle, up) + approach.Obstacle.Pieces.front().Radius();
  const float lowest = -CoreReach(approach.Mover, -up);
  return lowest >= (approach.Mover.Pieces.front().IsPolygon() ? top - kPlatformSink : top);
}

// Where two floors meet, the skin around the second one's corner would kick a running body into the air.
bool SkimsCorner(const Approach& approach) {
  const float closing = -Dot(approach.Velocity, approach.Normal);
  if (closing < kLeastClosingSpeed || closing > kSkimmingShare * Length(approach.Velocity)) return false;
  const Vec2 direction = Normalized(approach.Velocity);
  for (const Shape& piece : approach.Mover.Pieces) {
    const auto blocks = [&](const Shape& obstacle) {
      return Sweep(piece, direction, std::numeric_limits<float>::max(), obstacle).has_value();
    };
    if (std::ranges::any_of(approach.Obstacle.Pieces, blocks)) return false;
  }
  return true;
}

// A capsule's ends are its circles' business: the corners of the box between them would catch on every ledge.
bool IsCapsuleCorner(b2Fixture* fixture, Vec2 normal) {
  const std::span<const Vec2> ends = ProxyOf(fixture).Pieces.front().Vertices();
  const bool isCapsuleBox = ends.size() == 2 && fixture->GetType() == b2Shape::e_polygon;
  return isCapsuleBox && std::abs(Dot(normal, Normalized(ends[1] - ends[0]))) > kLeastEndwardness;
}

void SetSurface(b2Contact& contact, const RigidBody* a, const RigidBody* b) {
  if (!a) a = b;
  if (!b) b = a;
  contact.SetFriction(std::max(std::min(a->Friction, b->Friction), 0.f));
  contact.SetRestitution(std::max(a->Bounciness, b->Bounciness));
}

}  // namespace

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return m_settings.Collide(LayerOfFixture(*a), LayerOfFixture(*b));
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
  ColliderProxy& a = ProxyOf(contact->GetFixtureA());
  ColliderProxy& b = ProxyOf(contact->GetFixtureB());
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const b2Vec2 velocity =
      contact->GetFixtureB()->GetBody()->GetLinearVelocity() - contact->GetFixtureA()->GetBody()->GetLinearVelocity();
  const Approach approach{b, a, FromBox2D(manifold.normal), FromBox2D(velocity)};

  const auto passesThrough = [this](const Approach& seen) {
    return m_settings.IsOneWay(seen.Obstacle.Owner.Layer()) && !StandsOnPlatform(seen);
  };
  const bool isGhost = IsCapsuleCorner(contact->GetFixtureA(), approach.Normal) ||
                       IsCapsuleCorner(contact->GetFixtureB(), approach.Normal) || SkimsCorner(approach);
  if (isGhost || passesThrough(approach) || passesThrough(approach.Reversed())) return contact->SetEnabled(false);

  SetSurface(*contact, a.Body, b.Body);
  m_pairs.ReportCollision(a, b, FromBox2D(manifold.points[0]), approach.Normal);
}

}  // namespace qv
