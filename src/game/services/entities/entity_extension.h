// Shows, finds and hides the game's entities.
#pragma once

#include "framework/entity/entity_component.h"
#include "game/services/entities/entity.h"

namespace qv::EntityExtension {

// -1, -2, -3... An id is never reused, not even after a restart.
int GenerateSerialId();

// Loads the template that the data's row of the Entity table names. Answers false, with a warning, without data or row.
bool ShowEntity(EntityLogicType logic, std::string_view entityGroup, std::shared_ptr<EntityData> data,
                int priority = 0);
void HideEntity(const Entity& entity);
// Null when none is shown under that id.
Entity* GetGameEntity(int entityId);
void AttachEntity(const Entity& entity, int ownerId, std::string_view parentTransformPath,
                  const UserData& userData = {});

}  // namespace qv::EntityExtension
