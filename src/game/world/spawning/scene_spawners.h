// Turn a scene's spawn points into characters. Every scene needs one that shows the hero: nothing else ends loading.
#pragma once

#include <optional>
#include <set>

#include "game/events/scene_events.h"
#include "game/tables/game_enums.h"
#include "game/world/scene_behaviour.h"
#include "game/world/spawning/spawn_points.h"

namespace qv {

// Whether the play procedure has taken over from the change of scene.
bool IsPlaying();

// Asks the play procedure for leave, tells it whom the loading screen is to wait for, and spawns all its points.
class SceneObjectEntitySpawner : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;

  void StartOrStopWaitMainProcedure(bool value);
  // Whether it has yet to spawn in this scene, and will.
  bool IsPending() const { return IsActive() && (m_isWaiting || (m_autoSpawn && !m_hasSpawned)); }

 private:
  void OnCreated() override;
  void OnRequestStartSceneObjectBehaviourEvent() override;
  Routine ExcuteWaitMainProcedure();
  void OnAllowSpawnerSceneObjectEntityEvent(const AllowSpawnerSceneObjectEntityEventArgs& permission);

  bool m_autoSpawn = true;
  // Left empty, it stands for the spawn points below the spawner.
  std::vector<Ref<SceneObjectEntityLabel>> m_allWaitSpawnEntity;
  std::vector<SceneObjectEntitySpawnerData> m_allWaitSpawnerEntityIDs;
  RoutineSlot m_corWaitMainProcedure;
  bool m_isWaiting = false;
  bool m_hasSpawned = false;
};

// Spawns the hero last, so that the villagers are there when it arrives.
class VillageHeroSpawner : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override { fields("Hero", m_hero); }

 private:
  void OnRequestWillStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override { m_spawnWhenReady.Stop(); }
  bool IsAnyoneAwaited() const;
  Routine SpawnWhenReady();

  Ref<SceneObjectEntityLabel> m_hero;
  std::set<int> WaitSpawnerObjectEntitySerialIDs;
  RoutineSlot m_spawnWhenReady;
};

// Stands the companion in the scene, for hire, until the player has employed it.
class ScenePartnerSpawner : public Component {
 public:
  PartnerType Partner = PartnerType::SnowMan;
  Ref<SceneObjectEntityLabel> ObjectLabel;
  std::optional<int> CachedEntityID;

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }
  void OnShowHeroSuccessEvent();

  int m_entityTypeID = 0;
  Subscriptions m_subscriptions;
};

}  // namespace qv
