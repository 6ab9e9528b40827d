/*
 * Keeps the data that an entity is shown with and places its object by it; a showing without data
 * drops the former data, logs an error and leaves the object's name and transform alone.
 */
#include "game/services/entities/entity.h"

namespace qv {

void Entity::OnShow(const UserData& userData) {
  EntityLogic::OnShow(userData);
  const auto* data = userData.As<std::shared_ptr<EntityData>>();
  m_entityData = data ? *data : nullptr;
  if (!m_entityData) return Log::Error("Entity data is invalid.");

  Object().Name = fmt::format("[Entity {0}]", Id());
  Object().SetLocalPosition(m_entityData->Position);
  Object().SetLocalRotation(m_entityData->Rotation);
  Object().SetLocalScale({1, 1});
}

}  // namespace qv
