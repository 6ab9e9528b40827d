// Builds a random level from its piece templates as the scene starts, fills it with enemies, and then lets the hero in.
#pragma once

#include "framework/base/framework_component.h"
#include "game/world/map/map_events.h"
#include "game/world/random_map/random_map_piece.h"
#include "game/world/scene_behaviour.h"

namespace qv {

class RandomMapMask;
class SceneObjectEntitySpawner;
struct RequestSetTileMapSizeEventArgs;
struct ShowObjectBaseEntitySuccessEventArgs;

// Holds nothing: a map's whole state is in the controller of its scene.
class RandomMapComponent : public FrameworkComponent {};

class RandomMapPieceController : public SceneBehaviour {
 public:
  using Templates = std::vector<RandomMapPieceFsmBase*>;

  LayerMask CheckMap{"CheckMap"};
  // Dead ends are offered from the first count on, and nothing else from one below the second.
  int MinMapPieceCount = 15;
  int MaxMapPieceCount = 20;
  // In the order of placing.
  std::vector<Ref<RandomMapPieceFsmBase>> AllSpawnedMaps;
  int EnemyCount = 0;

  void Describe(Fields& fields) override;
  // The controller of the level that was made last, through which its pieces find it. None once that has gone.
  static RandomMapPieceController* Instace() { return s_instace; }

  // Discards any map there is and grows one. Answers its end piece through `end`, which stays empty after a failure.
  Routine GrowMap(Ref<RandomMapPieceFsmBase>& end);
  int CurrentMapPieceCount() const { return static_cast<int>(AllSpawnedMaps.size()); }
  Rect CalculateSize() const;

  // For the pieces

  // A template with two exits in that direction is listed twice.
  Templates GetRandomMaps(RandomMapPieceType piece, RandomMapPieceSpaceType space, RandomMapChannelType channel,
                          const std::set<int>& ignoreIndexSet) const;
  bool SuitsPieceCount(const RandomMapPieceFsmBase& candidate) const;
  bool IsUsedUp(const RandomMapPieceFsmBase& candidate) const;
  // The more of a template there is in the map, the less it weighs.
  float GetRandomMapPieceWeightValue(int index) const;
  RandomMapPieceFsmBase* GetRandomMapPiece(const Templates& candidates) const;
  RandomMapPieceFsmBase& GetRandomMapInstace(const RandomMapPieceFsmBase& original, Vec2 position);
  void DestroeyMap(RandomMapPieceFsmBase& piece);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override;
  void InitData();
  int CountOf(int index) const;
  void StartSpawnRandomMap();
  // The next number of a placed piece.
  int InstantiateID() { return m_instantiate++; }
  bool CheckCloseRing() const;
  RandomMapPieceFsmBase* FindEndPiece() const;
  void StartOrStopWaitRandomMapSpawn(bool value);
  Routine ExcuteWaitRandomMapSpawn();
  void FrameMap();
  void FrameView(float roof);
  void SendCameraData() { Fire(m_cameraData, this); }
  // The hero is back from an inner room.
  void OnRequestSetSceneMapCameraDataEvent() { SendCameraData(); }
  void Populate();
  void SetUpPortals(const RandomMapPieceFsmBase& end);
  void OnShowObjectBaseEntitySuccessEvent(const ShowObjectBaseEntitySuccessEventArgs& shown);
  void OnShowEntityFailureEvent();
  void OnRequestSetTileMapSizeEvent(const RequestSetTileMapSizeEventArgs& request);
  void AdmitHeroAfterEnemies();

  static inline RandomMapPieceController* s_instace = nullptr;
  Ref<SceneObject> m_spawnMapParent;
  Ref<RandomMapMask> m_mapMask;
  float m_originRandomMapPieceWeightValue = 100;
  float m_randomMapPieceWeightValueRatio = 0.5f;
  float m_minRandomMapPieceWeightValue = 25;
  int m_maxMiniMapOffsetValue = 40;

  // The templates: the pieces below the controller as the scene starts.
  Templates m_allMapPieces;
  SetMapCameraDataEventArgs m_cameraData;
  RoutineSlot m_corWaitRandomMapSpawn;
  int m_instantiate = 0;
  int m_waitSpawnEnemy = 0;
  bool m_awaitsEnemies = false;
};

}  // namespace qv
