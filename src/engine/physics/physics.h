// The physics of the world. It steps by itself with the world's fixed step, and answers queries at any time:
//
//   const bool grounded = Physics::Get().Overlaps(Shape::Circle(foot, radius), groundMask);
//   if (const auto hit = Physics::Get().Raycast(eye, kDown, kUnlimited, groundMask)) Land(hit->Point);
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"

namespace qv {

class ColliderIndex;
class ContactPairs;
class Simulation;

inline constexpr float kUnlimited = std::numeric_limits<float>::max();

struct CastHit {
  Ref<Collider> Target;
  // How far the shape got.
  float Distance = 0;
  // Where it met the target's surface, and the way that surface faces.
  Vec2 Point;
  Vec2 Normal;
};

using CastHitList = std::vector<CastHit>;
using ColliderTest = std::function<bool(const Collider&)>;

// Create it after the world, and before the first collider or body comes to life.
class Physics : public Service<Physics> {
 public:
  explicit Physics(const PhysicsSettings& settings = {});
  ~Physics() override;

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  // Files the colliders that were moved, reshaped or enabled since the last query now, rather than at the next query.
  // Queries see such changes either way; this chooses when the work is done.
  void SyncTransforms();

  // A layer mask may stand for any filter, and then finds triggers too. The forms that take a list replace what it
  // held, and allocate nothing once it has grown.

  // Shapes that are merely in contact overlap: a capsule that rests on a floor does, and lifted by 0.01 it does not.
  // Colliders come oldest first.
  bool Overlaps(const Shape& shape, const ContactFilter& filter);
  Collider* Overlap(const Shape& shape, const ContactFilter& filter);
  ColliderList OverlapAll(const Shape& shape, const ContactFilter& filter);
  void OverlapAll(const Shape& shape, const ContactFilter& filter, ColliderList& found);
  // Whether the shape overlaps one of the colliders that `isSought` takes. Only those are tested, which is what keeps
  // a look for one character cheap in a crowd.
  bool Overlaps(const Shape& shape, const ContactFilter& filter, const ColliderTest& isSought);

  // A cast that starts inside a collider hits it at distance 0. One that starts on a surface and leaves it or slides
  // along it does not. The direction may have any length. Hits come nearest first, one per collider.
  std::optional<CastHit> Cast(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter);
  CastHitList CastAll(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter);
  void CastAll(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter, CastHitList& hits);
  // Whether the cast hits one of the colliders that `isSought` takes, whatever else it meets on the way.
  bool CastMeets(const Shape& shape, Vec2 direction, float length, const ContactFilter& filter,
                 const ColliderTest& isSought);

  std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float length, const ContactFilter& filter) {
    return Cast(Shape::Point(origin), direction, length, filter);
  }
  CastHitList RaycastAll(Vec2 origin, Vec2 direction, float length, const ContactFilter& filter) {
    return CastAll(Shape::Point(origin), direction, length, filter);
  }
  void RaycastAll(Vec2 origin, Vec2 direction, float length, const ContactFilter& filter, CastHitList& hits) {
    CastAll(Shape::Point(origin), direction, length, filter, hits);
  }

 private:
  friend class Collider;
  friend class RigidBody;

  void Step();
  void MarkChanged(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  void OverlapAll(std::span<const Shape> shapes, const Rect& bounds, const ContactFilter& filter, ColliderList& found);

  PhysicsSettings m_settings;
  std::unique_ptr<ColliderIndex> m_index;
  std::unique_ptr<ContactPairs> m_pairs;
  std::unique_ptr<Simulation> m_simulation;
  // The colliders that were enabled, moved or reshaped since the last step.
  ColliderList m_changed;
};

void RegisterPhysicsComponents();

}  // namespace qv
