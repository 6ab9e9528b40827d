// What levels tell the scene settings, and what those answer.
#pragma once

#include <memory>

#include "framework/event/event.h"
#include "game/services/pose.h"

namespace qv {

struct EntityData;
class ObjectBaseEntity;

// A portal as the hero leaves through it, or as a place to arrive at.
struct PortalData {
  int SceneID = 0;  // where it stands
  int LinkTargetSceneID = 0;
  Vec2 Position;
  int Number = 0;  // tells apart the portals that join the same two scenes
};

// A falling body passes the map's lower bounds: first their trigger area, then their floor.
struct ObjectEntityDropTriggerBoundsEventArgs : Event<ObjectEntityDropTriggerBoundsEventArgs> {
  ObjectBaseEntity* Target = nullptr;
};
struct ObjectEntityDropCollisionBoundsEventArgs : Event<ObjectEntityDropCollisionBoundsEventArgs> {
  ObjectBaseEntity* Target = nullptr;
};

// The last enemy of a generated level has been shown.
struct ReadySpawnBattleSceneEnemyEventArgs : Event<ReadySpawnBattleSceneEnemyEventArgs> {
  int Count = 0;
};
struct RequestEnablePortalEventArgs : Event<RequestEnablePortalEventArgs> {};
struct EnablePortalSuccessEventArgs : Event<EnablePortalSuccessEventArgs> {
  SceneObject* Target = nullptr;
};
struct RequestCachedLastEnterPortalDataEventArgs : Event<RequestCachedLastEnterPortalDataEventArgs> {
  PortalData Data;
};

struct RequestSpawnRandomMapObjectEntityEventArgs : Event<RequestSpawnRandomMapObjectEntityEventArgs> {
  int EntityTypeID = 0;
  int EnitySerialId = 0;
  Vec2 Position;
  float Rotation = 0;
  std::shared_ptr<qv::EntityData> EntityData;
};
// A scene spawner is about to spawn a character under that id.
struct RequestSpawnerObjectBaseEntityEventArgs : Event<RequestSpawnerObjectBaseEntityEventArgs> {
  int EnitySerialId = 0;
};

}  // namespace qv
