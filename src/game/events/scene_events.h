// Entering and leaving play, changing scene, and populating the new scene.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "framework/event/event.h"

namespace qv {

class Component;

// One character that a scene's spawner is about to show.
struct SceneObjectEntitySpawnerData {
  int EntityID = 0;
  int EnitySerialId = 0;
  Vec2 SpawnPosition;
  float SpawnRotation = 0;
  bool SpawnTurned = false;
};

struct RequestEnterGameEventArgs : Event<RequestEnterGameEventArgs> {};
struct ReadyEnterGameEventArgs : Event<ReadyEnterGameEventArgs> {};
struct IsEnterGameEventArgs : Event<IsEnterGameEventArgs> {};
struct RequestBackMainEventArgs : Event<RequestBackMainEventArgs> {};
struct RequestChangeSceneEventArgs : Event<RequestChangeSceneEventArgs> {
  int SceneIndex = 0;
};

// Leaving a scene, in this order.
struct RequestEndSceneObjectBehaviourEventArgs : Event<RequestEndSceneObjectBehaviourEventArgs> {};
struct HideAllLoadingEntitiesEventArgs : Event<HideAllLoadingEntitiesEventArgs> {};
struct RequestUnspawnAllObjectPoolEventArgs : Event<RequestUnspawnAllObjectPoolEventArgs> {};
struct ReadyLoadSceneEventArgs : Event<ReadyLoadSceneEventArgs> {
  int CurrentSceneID = 0;
  int NextSceneID = 0;
};

// The new scene has loaded. Its objects subscribe to these when they are created.
struct RequestWillStartSceneObjectBehaviourEventArgs : Event<RequestWillStartSceneObjectBehaviourEventArgs> {};
struct RequestStartSceneObjectBehaviourEventArgs : Event<RequestStartSceneObjectBehaviourEventArgs> {};

// A spawner (the sender) asks for leave to spawn, gets it, and announces whom the loading screen is to wait for.
struct RequestSpawnerSceneObjectEntityEventArgs : Event<RequestSpawnerSceneObjectEntityEventArgs> {};
struct AllowSpawnerSceneObjectEntityEventArgs : Event<AllowSpawnerSceneObjectEntityEventArgs> {
  const Tracked* Target = nullptr;
};
struct ReadyStartSpawnSceneObjectEntityEventArgs : Event<ReadyStartSpawnSceneObjectEntityEventArgs> {
  std::span<const SceneObjectEntitySpawnerData> ObjectEntityIDSet;
};
struct UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs
    : Event<UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs> {
  float ProgressPercent = 0;  // 0..1
};

// The loading screen.
struct OpenLoadSceneUIFormSuccessEventArgs : Event<OpenLoadSceneUIFormSuccessEventArgs> {
  Ref<Component> TargetUIForm;
};
struct RequestCloseLoadSceneUIFormEventArgs : Event<RequestCloseLoadSceneUIFormEventArgs> {};
struct CloseLoadSceneUIFormSuccessEventArgs : Event<CloseLoadSceneUIFormSuccessEventArgs> {
  Ref<Component> TargetUIForm;
};

}  // namespace qv
