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
  // Whether a box above, or below, in the middle or on the side that the hero faces touches nothing.
  bool CheckUp(float direction) { return HasFreeBox(CheckSpaceColliderUPSet, direction); }
  bool CheckDown(float direction) { return HasFreeBox(CheckSpaceColliderDownSet, direction); }

 private:
  // The probe boxes to the left, in the middle and to the right. They stay inactive, and are only asked.
  using Columns = std::array<std::vector<Ref<BoxCollider>>, 3>;

  void OnCreated() override;
  bool HasFreeBox(const Columns& columns, float direction);

  Columns CheckSpaceColliderUPSet;
  Columns CheckSpaceColliderDownSet;
  ContactFilter m_contactFilter2D;
  float m_heightStep = 3;
  ColliderList m_colliderSet;
};

}  // namespace qv
