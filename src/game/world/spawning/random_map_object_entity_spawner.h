// Picks one of the groups of spawn points below it, by weight, and spawns that group on request.
#pragma once

#include "game/world/spawning/spawn_points.h"

namespace qv {

class RandomMapObjectEntitySpawner : public Component {
 public:
  struct Reservation {
    Ref<SceneObjectEntityLabel> Point;
    int EnitySerialId;
  };

  // Of the group that was picked last, for the points that have a character to give.
  std::vector<Reservation> WaitSpawnObjectTypeIDs;

  // Picks a group anew, and answers how many characters Spawn will ask for.
  int GetRandomObjectEntityCount();
  // Each character stands at its marker, not at the marker's spawn point.
  void Spawn();

 private:
  void OnCreated() override;

  // The groups that applied at the difficulty level in force when the spawner was created.
  std::vector<Ref<SceneObjectEntityLabelDataSet>> m_randomObjects;
};

}  // namespace qv
