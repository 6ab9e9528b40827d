/*
 * Joins the game's entities to the entity manager: ShowEntity finds the asset through the data's
 * row in the table and passes the request on, while the other calls reach a shown entity by its
 * id.
 */
#include "game/services/entities/entity_extension.h"

#include "game/services/utilities/asset_utility.h"
#include "game/shell/assets_conponent.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"

namespace qv::EntityExtension {

int GenerateSerialId() {
  static int s_serialId = 0;
  // Counts down before it answers, so 0, the default Id of EntityData, is never given out.
  return --s_serialId;
}

bool ShowEntity(EntityLogicType logic, std::string_view entityGroup, std::shared_ptr<EntityData> data, int priority) {
  if (!data) {
    Log::Warning("Data is invalid.");
    return false;
  }
  const DREntity* row = MyGameEntry::MyDataTable->GetEntity(data->TypeId);
  if (!row) {
    Log::Warning("Can not load entity id '{0}' from data table.", data->TypeId);
    return false;
  }
  // Its pictures are decoded while it loads, rather than at its first sight.
  if (MyGameEntry::MyAssets) MyGameEntry::MyAssets->PrepareObjectSprites(row->AssetName);
  // The data goes along as a std::shared_ptr<EntityData>, the type that Entity::OnShow asks its
  // user data for.
  MyGameEntry::Entity->ShowEntity(data->Id, logic, AssetUtility::GetEntityAsset(row->AssetName), entityGroup, data,
                                  priority);
  return true;
}

void HideEntity(const Entity& entity) { MyGameEntry::Entity->HideEntity(entity.Id()); }

// The cast also answers null for a logic that does not derive from Entity.
Entity* GetGameEntity(int entityId) { return dynamic_cast<Entity*>(MyGameEntry::Entity->GetEntity(entityId)); }

void AttachEntity(const Entity& entity, int ownerId, std::string_view parentTransformPath, const UserData& userData) {
  MyGameEntry::Entity->AttachEntity(entity.Id(), ownerId, parentTransformPath, userData);
}

}  // namespace qv::EntityExtension
