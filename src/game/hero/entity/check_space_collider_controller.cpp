/*
 * Probes the space around the hero with boxes and turns the findings into a height for the cursor.
 * The boxes come in through the described fields and are switched off at creation. GetCurcorHeight
 * then asks the upper and the lower set, whose steps cancel out when both are open.
 */
#include "game/hero/entity/check_space_collider_controller.h"

namespace qv {
namespace {

enum Column { kLeftColumn, kMiddleColumn, kRightColumn };

}  // namespace

void CheckSpaceColliderController::Describe(Fields& fields) {
  fields("UpColliders_0", CheckSpaceColliderUPSet[kLeftColumn]);
  fields("UpColliders_1", CheckSpaceColliderUPSet[kMiddleColumn]);
  fields("UpColliders_2", CheckSpaceColliderUPSet[kRightColumn]);
  fields("DownColliders_0", CheckSpaceColliderDownSet[kLeftColumn]);
  fields("DownColliders_1", CheckSpaceColliderDownSet[kMiddleColumn]);
  fields("DownColliders_2", CheckSpaceColliderDownSet[kRightColumn]);
  fields("ContactFilter", m_contactFilter2D);
  fields("HeightStep", m_heightStep);
}

void CheckSpaceColliderController::OnCreated() {
  for (BoxCollider* box : Object().FindAllInChildren<BoxCollider>()) box->Object().SetActive(false);
}

float CheckSpaceColliderController::GetCurcorHeight(float direction) {
  const float up = CheckUp(direction) ? m_heightStep : 0;
  const float down = CheckDown(direction) ? m_heightStep : 0;
  // With a step of 3, open only below gives 0 - 3 = -3.
  return up - down;
}

// One free box suffices. A direction of 0 looks right, and empty columns count as blocked.
bool CheckSpaceColliderController::HasFreeBox(const Columns& columns, float direction) {
  for (const Column column : {kMiddleColumn, direction < 0 ? kLeftColumn : kRightColumn}) {
    for (const Ref<BoxCollider>& box : columns[column]) {
      box->Overlapping(m_contactFilter2D, m_colliderSet);
      if (m_colliderSet.empty()) return true;
    }
  }
  return false;
}

}  // namespace qv
