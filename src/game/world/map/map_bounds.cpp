#include "game/world/map/map_bounds.h"

#include "engine/physics/physics.h"
#include "game/characters/base/object_base_entity.h"
#include "game/world/scene_setting_events.h"

namespace qv {
namespace {

constexpr float kFillReach = 200;

ObjectBaseEntity* HeroOf(const Collider& collider) {
  return IsHeroBody(collider) ? collider.Object().Find<ObjectBaseEntity>() : nullptr;
}

}  // namespace

bool IsHeroBody(const Collider& collider) {
  return collider.Object().Tag == "Player" && collider.Layer() == LayerId("Player");
}

bool IsBound(const Collider& collider) { return collider.Object().Tag == kBoundTag; }

void MapCameraMoveRange::Describe(Fields& fields) {
  fields("SendsAtStart", m_sendsAtStart);
  fields("MinX", m_limits.MinX);
  fields("MaxX", m_limits.MaxX);
  fields("MinY", m_limits.MinY);
  fields("MaxY", m_limits.MaxY);
  fields("MaxOffset", m_limits.Offset);
  fields("MinSize", m_limits.MinSize);
  fields("MaxSize", m_limits.MaxSize);
}

void MapCameraMoveRange::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add<RequestSetSceneMapCameraDataEventArgs>(this, &MapCameraMoveRange::SendLimits);
  if (m_sendsAtStart) SendLimits();
}

void MapBoundsController::Describe(Fields& fields) {
  fields("AllTiggerListener", m_allTiggerListener);
  fields("AllCollisionListener", m_allCollisionListener);
}

void MapBoundsController::OnCreated() {
  for (const auto& area : m_allTiggerListener) area->DOnTriggerEnter2D = {this, &MapBoundsController::OnEnterArea};
  for (const auto& body : m_allCollisionListener) body->DOnCollisionEnter2D = {this, &MapBoundsController::OnHitBody};
}

void MapBoundsController::OnEnterArea(Collider& other) {
  if (ObjectBaseEntity* hero = HeroOf(other)) Fire(ObjectEntityDropTriggerBoundsEventArgs{.Target = hero}, this);
}

void MapBoundsController::OnHitBody(const Collision& collision) {
  if (ObjectBaseEntity* hero = HeroOf(collision.Other)) {
    Fire(ObjectEntityDropCollisionBoundsEventArgs{.Target = hero}, this);
  }
}

void MapBackGroundAutoFill::Describe(Fields& fields) {
  fields("FillsAtOnce", m_fillsAtOnce);
  fields("DefaultLength", m_defaultLength);
  fields("Target", m_tfTarget);
  fields("MinDistance", m_minDistance);
  fields("EnableCheck", m_enableCheck);
  fields("EnableOffset", m_enableOffset);
  fields("OffsetValue", m_offsetValue);
}

void MapBackGroundAutoFill::OnCreated() {
  if (!m_tfTarget) m_tfTarget = &Object().Child(0);
  if (m_fillsAtOnce) ExcuteFill();
}

float MapBackGroundAutoFill::MeasureLength() const {
  if (!m_enableCheck) return m_defaultLength;
  for (const CastHit& hit : Physics::Get().RaycastAll(Position(), -Object().Up(), kFillReach, LayerMask::All())) {
    if (hit.Target->Object().Tag == kMapTag && hit.Distance >= m_minDistance) return hit.Distance;
  }
  return m_defaultLength;
}

void MapBackGroundAutoFill::ExcuteFill() {
  m_tfTarget->SetLocalScale({m_tfTarget->LocalScale().x, MeasureLength()});
  ExcuteOffset();
}

void MapBackGroundAutoFill::ExcuteOffset() {
  if (m_enableOffset) m_tfTarget->SetLocalPosition({m_tfTarget->LocalPosition().x, m_offsetValue});
}

}  // namespace qv
