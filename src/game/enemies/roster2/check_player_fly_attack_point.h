// The giant mosquito's probe for a free spot in the air beside the hero. Its template lays out circles around the
// probe's origin, on each side of the hero, and a point above and one below it to fly by on the way.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace qv {

struct FlyAttackPoints {
  Vec2 Transit;
  Vec2 Attack;
};

class CheckPlayerFlyAttackPoint : public Component {
 public:
  void Describe(Fields& fields) override;

  // Measured around the hero. Null when every circle on the mosquito's side of the hero is taken.
  std::optional<FlyAttackPoints> TryGetFlyAttackPoint(Vec2 selfPosition, Vec2 enemyPosition);

 private:
  // Active only while a search runs.
  Ref<SceneObject> m_goCollidersParent;
  // The first circle that overlaps nothing wins.
  std::vector<Ref<CircleCollider>> m_leftColliders;   // for a hero on the mosquito's left
  std::vector<Ref<CircleCollider>> m_rightColliders;  // for one on its right or level
  Ref<SceneObject> m_tfUpPoint;
  Ref<SceneObject> m_tfDownPoint;
  // What makes a spot taken.
  ContactFilter m_cf2D;
  ColliderList m_resultColliders;
};

}  // namespace qv
