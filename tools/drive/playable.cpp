/*
 * Lists the table rows that can be played, by keeping those whose asset exists. Both functions
 * read the loaded tables directly and return ids in table order.
 */
#include "drive/playable.h"

#include "engine/core/assets.h"
#include "game/services/utilities/asset_utility.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {

std::vector<int> PlayableSceneIds() {
  std::vector<int> ids;
  for (const auto& [id, row] : MyGameEntry::MyDataTable->Scenes) {
    if (row->Map != MapType::Null && Assets::Get().Exists(AssetUtility::GetSceneAsset(row->AssetName))) {
      ids.push_back(id);
    }
  }
  return ids;
}

std::vector<int> EnemyKindIds() {
  std::vector<int> ids;
  for (const auto& [id, row] : MyGameEntry::MyDataTable->AllEntitys) {
    // Rows without enemy properties are other kinds of entity and drop out here.
    if (MyGameEntry::MyDataTable->GetEnemyBaseProperty(id) &&
        Assets::Get().Exists(AssetUtility::GetEntityAsset(row->AssetName))) {
      ids.push_back(id);
    }
  }
  return ids;
}

}  // namespace qv
