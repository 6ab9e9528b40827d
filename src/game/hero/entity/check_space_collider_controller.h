// Tells the camera's cursor whether there is open space above or below the hero.
#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace qv {

class CheckSpaceColliderController : public Component {
 public:
  void Describe(Fields& fields) override;

  // A step up when only the space above is open, a step down when only that below is, and otherwise 0.
  float GetCurcorHeight(float direction);

 private:
  // The probe boxes to the left, in the middle and to the right. They stay inactive, and are only asked.
  using Columns = std::array<std::vector<Ref<BoxCollider>>, 3>;

  void OnCreated() override;
  // Whether a box in the middle or on the side that the hero faces touches nothing.
  bool HasFreeBox(const Columns& columns, float direction);

  Columns m_upColliders;
  Columns m_downColliders;
  ContactFilter m_contactFilter2D;
  float m_heightStep = 3;
  ColliderList m_colliderSet;
};

}  // namespace qv
