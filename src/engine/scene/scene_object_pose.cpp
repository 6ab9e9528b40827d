// The pose half of SceneObject. World poses are worked out when they are read.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace qv {

// The descendants of a moved object are always marked too, so the walk can stop at one.
void SceneObject::MarkMoved() {
  if (std::exchange(m_moved, true)) return;
  for (const auto& child : m_children) child->MarkMoved();
  for (const auto& component : m_components) {
    if (component->m_active) component->OnMoved();
  }
}

void SceneObject::UpdateWorldPose() const {
  const Vec2 axis = DirectionOf(m_local.Rotation);
  // Turning mirrors the x column alone: a scale of (2, 1) acts as (-2, 1).
  const float facing = m_local.Turned ? -1 : 1;
  m_matrix = {axis * (m_local.Scale.x * facing), Perpendicular(axis) * m_local.Scale.y, m_local.Position};
  m_world = m_local;
  if (m_parent) {
    // Reading the parent's pose brings its matrix up to date, so this must come before m_matrix is
    // used. It also clears the parent's mark before this object's, which MarkMoved relies on when
    // it stops early.
    const Pose& outer = m_parent->WorldPose();
    m_matrix = m_parent->m_matrix * m_matrix;
    // In a mirrored parent angles run the other way: a turned parent at 30 and a local 10 give 20.
    m_world = {.Position = m_matrix.Origin,
               .Z = outer.Z + m_local.Z,
               .Rotation = outer.Rotation + (outer.Turned ? -m_local.Rotation : m_local.Rotation),
               .Turned = outer.Turned != m_local.Turned,
               .Scale = outer.Scale * m_local.Scale};
  }
  m_moved = false;
}

void SceneObject::SetPosition(Vec2 position) {
  SetLocalPosition(m_parent ? m_parent->PointToLocal(position) : position);
}

void SceneObject::SetZ(float z) { SetLocalZ(m_parent ? z - m_parent->Z() : z); }

void SceneObject::SetRotation(float degrees) {
  if (!m_parent) return SetLocalRotation(degrees);
  // Undoes the sum in UpdateWorldPose: under a turned parent at 30, a wanted 20 differs by -10 and
  // is stored as 10.
  const float difference = degrees - m_parent->Rotation();
  SetLocalRotation(m_parent->IsTurned() ? -difference : difference);
}

// Two turns cancel out, so a turn wanted under a turned parent is stored as none.
void SceneObject::SetTurned(bool turned) { SetTurnedLocally(turned != (m_parent && m_parent->IsTurned())); }

void SceneObject::SetWorldPose(const Pose& pose) {
  SetPosition(pose.Position);
  SetZ(pose.Z);
  SetRotation(pose.Rotation);
  SetTurned(pose.Turned);
  const Vec2 outer = m_parent->Scale();
  if (outer.x != 0 && outer.y != 0) SetLocalScale(pose.Scale / outer);
}

}  // namespace qv
