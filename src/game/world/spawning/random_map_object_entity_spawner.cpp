/*
 * Spawning takes two steps. The count draws one group by weight and reserves a serial id for each
 * of its usable points, and Spawn then fires one request for each reservation. The list of
 * reservations is all that links the two, so a caller can read the ids between the calls, and
 * Spawn without a count before it asks for nothing.
 */
#include "game/world/spawning/random_map_object_entity_spawner.h"

#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/services/utilities/random_tool.h"
#include "game/shell/my_game_entry.h"
#include "game/world/scene_setting_events.h"

namespace qv {

void RandomMapObjectEntitySpawner::OnCreated() {
  const int level = MyGameEntry::MyGameData->CurrentDifficultyLevel();
  m_randomObjects = SwitchedOnBelow<SceneObjectEntityLabelDataSet>(Object());
  // At level 2 a group set to 3 is dropped and one set to 2 stays, as does a group that doesn't
  // look at the level.
  std::erase_if(m_randomObjects, [level](const SceneObjectEntityLabelDataSet* group) {
    return group->EnableGameDifficultyLevel && group->GameDifficultyLevel != level;
  });
}

int RandomMapObjectEntitySpawner::GetRandomObjectEntityCount() {
  // Cleared before the draw, so that when no group can be picked Spawn doesn't repeat the last
  // one.
  WaitSpawnObjectTypeIDs.clear();
  if (m_randomObjects.empty()) return 0;
  std::vector<float> weights;
  for (const auto& group : m_randomObjects) weights.push_back(group->ProbabilityWeight);
  const std::optional<int> picked = RandomTool::GetRandomIndexByWeight(weights);
  if (!picked) return 0;

  for (const Ref<SceneObjectEntityLabel>& point : m_randomObjects[*picked]->ObjectLabels()) {
    // A point without a switched-on marker neither counts nor uses up an id.
    if (point && point->FirstMarker()) WaitSpawnObjectTypeIDs.push_back({point, EntityExtension::GenerateSerialId()});
  }
  return static_cast<int>(WaitSpawnObjectTypeIDs.size());
}

void RandomMapObjectEntitySpawner::Spawn() {
  for (const auto& [point, serialId] : WaitSpawnObjectTypeIDs) {
    SceneObjectEntityID* marker = point->FirstMarker();
    if (!marker) continue;
    marker->Object().SetActive(false);
    Fire(RequestSpawnRandomMapObjectEntityEventArgs{.EntityTypeID = marker->SceneEntityID,
                                                    .EnitySerialId = serialId,
                                                    .Position = marker->Position(),
                                                    .Rotation = marker->Object().Rotation()},
         this);
  }
}

}  // namespace qv
