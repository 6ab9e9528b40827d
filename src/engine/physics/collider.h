// Colliders give an object a shape: a solid one that stops bodies, or a trigger that only notices them.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_filter.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace qv {

class Collider;
class RigidBody;
struct ColliderProxy;

using ColliderList = std::vector<Ref<Collider>>;

// A collider is on its object's layer and follows its pose, scale and mirroring. It belongs to the nearest RigidBody on
// or above its object; without one it stands still. Queries see every change at once.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return m_isTrigger; }
  void SetTrigger(bool isTrigger) { Change(m_isTrigger, isTrigger); }
  // Offsets and sizes are in the object's own space.
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) { Change(m_offset, offset); }

  LayerId Layer() const { return Object().Layer(); }
  // The nearest active body, or null.
  RigidBody* Body() const;

  // These work on an inactive collider too. All are in world space.
  Vec2 Center() const { return Object().PointToWorld(m_offset); }
  Rect Bounds() const;
  // The other colliders that this one touches, oldest first. The list form replaces what the list held.
  ColliderList Overlapping(const ContactFilter& filter) const;
  void Overlapping(const ContactFilter& filter, ColliderList& found) const;

  void Describe(Fields& fields) override;

 protected:
  // Where a symmetric shape lies in the world: a frame without scale around its centre, and the scale.
  struct Placement {
    Affine Frame;
    Vec2 Scale;

    // Never quite zero.
    Vec2 SizeOf(Vec2 localSize) const;
  };
  Placement Place() const;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }

 private:
  friend class RigidBody;
  friend struct ColliderProxy;

  // Adds the convex pieces that make up the collider, in world space.
  virtual void AddPieces(std::vector<Shape>& pieces) const = 0;

  void OnEnabled() final { MarkChanged(); }
  void OnDisabled() final;
  void OnMoved() final { MarkChanged(); }
  void OnReparented() final { LeaveBody(); }
  void OnLayerChanged() final { LeaveBody(); }

  void MarkChanged();
  // The next step finds the collider's body again and sets up its contacts anew.
  void LeaveBody();

  std::unique_ptr<ColliderProxy> m_proxy;
  Vec2 m_offset;
  bool m_isTrigger = false;
};

class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { Change(m_size, size); }

  void Describe(Fields& fields) override;

 private:
  void AddPieces(std::vector<Shape>& pieces) const override;

  Vec2 m_size{1, 1};
};

// It stays round under any scale, and grows by the larger factor.
class CircleCollider : public Collider {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { Change(m_radius, radius); }

  void Describe(Fields& fields) override;

 private:
  void AddPieces(std::vector<Shape>& pieces) const override;

  float m_radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  // Of the box around it.
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { Change(m_size, size); }
  CapsuleDirection Direction() const { return m_direction; }
  void SetDirection(CapsuleDirection direction) { Change(m_direction, direction); }

  void Describe(Fields& fields) override;

 private:
  void AddPieces(std::vector<Shape>& pieces) const override;

  Vec2 m_size{0.5f, 1};
  CapsuleDirection m_direction = CapsuleDirection::Vertical;
};

// Any outline that does not cross itself, convex or not.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(const std::vector<Vec2>& points);

  void Describe(Fields& fields) override;

 private:
  void AddPieces(std::vector<Shape>& pieces) const override;

  std::vector<Vec2> m_points;
  mutable std::vector<Shape> m_localPieces;
};

}  // namespace qv
