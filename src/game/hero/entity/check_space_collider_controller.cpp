#include "game/hero/entity/check_space_collider_controller.h"

namespace qv {
namespace {

enum Column { kLeftColumn, kMiddleColumn, kRightColumn };

}  // namespace

void CheckSpaceColliderController::Describe(Fields& fields) {
  fields("UpColliders_0", m_upColliders[kLeftColumn]);
  fields("UpColliders_1", m_upColliders[kMiddleColumn]);
  fields("UpColliders_2", m_upColliders[kRightColumn]);
  fields("DownColliders_0", m_downColliders[kLeftColumn]);
  fields("DownColliders_1", m_downColliders[kMiddleColumn]);
  fields("DownColliders_2", m_downColliders[kRightColumn]);
  fields("ContactFilter", m_contactFilter2D);
  fields("HeightStep", m_heightStep);
}

void CheckSpaceColliderController::OnCreated() {
  for (BoxCollider* box : Object().FindAllInChildren<BoxCollider>()) box->Object().SetActive(false);
}

float CheckSpaceColliderController::GetCurcorHeight(float direction) {
  const float up = HasFreeBox(m_upColliders, direction) ? m_heightStep : 0;
  const float down = HasFreeBox(m_downColliders, direction) ? m_heightStep : 0;
  return up - down;
}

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
