// The dead tower: a chain of floors climbed one after another. Each floor's wave comes when the floor below has been
// cleared; clearing it slides its ladder down and takes away its air wall. Floors alternate sides, and may have wind
// and birds. The top floor holds no wave: it waits for the hero to call the boss, and keeps the rewards.
#pragma once

#include <vector>

#include "game/world/boss_maps/enemy_wave.h"
#include "game/world/mechanisms/trap_courses.h"
#include "game/world/scene_behaviour.h"

namespace qv {

class BoxCollider;
class DeadTowerItem;
class RandomMapObjectEntitySpawner;
class RandomMapRandomRewardBoxItem;
class TextMesh;

QV_ENUM(DeadTowerLayerType, Null, Start, Middle, End);

class DeadTowerController : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override { fields("OriginItem", OriginItem); }

  Ref<DeadTowerItem> OriginItem;  // whose wave comes first

  // Numbers and chains the floors in the order they stand below it.
  void AutoSetData();
  const std::vector<Ref<DeadTowerItem>>& Floors() const { return m_allItems; }

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;

  std::vector<Ref<DeadTowerItem>> m_allItems;
};

// Until the hero has stood on a floor, its wave keeps off the landing where the ladder from the floor below comes up,
// as walkers keep off a trap's course: nobody waits at the ladder's top to strike him as he climbs.
class DeadTowerItem : public Component, public TrapCourse {
 public:
  void Describe(Fields& fields) override;

  DeadTowerLayerType Layer = DeadTowerLayerType::Middle;
  int Number = 0;
  bool LeftOrRight = true;  // the ladder and the platform stand on the left

  void SetNextItem(DeadTowerItem* next) {
    m_nextItem = next;
    if (next) next->m_belowItem = this;
  }
  void InitData();
  // The floor's wave, or on the top floor the boss's trigger.
  void StartExcute();

  bool Link() const { return m_link; }
  void SetLink(bool value);
  void SetLinkPointStatus(bool status);
  void SetAirWallStatus(bool status);
  void ShowGround(bool value);
  void UpdateWindStatus();
  void UpdateFendHuangSpawnerStatus();
  void UpdateEnemyWall();
  void HideAllPlatform();
  void UpdatePlatformStatus();
  void ExcuteRandomPillar();
  void ExcuteRandomBackGround();
  void ExcuteRandomForeGround();
  void HideAllPillar();
  void HideAllRandomBackGround();
  void HideAllRandomForeGround();
  void ExcuteRandomRewardBox();
  void StartOrStopMoveLinkPoint(bool value);
  const EnemyWave& Wave() const { return m_allEnemys; }
  // The landing, while its wave is kept off it.
  std::optional<Rect> Course() const override;

 private:
  void OnEnabled() override;
  void OnFixedStep() override;
  void OnDisabled() override;
  void OnMemberGone(int serialId);
  void OnWaveCleared();
  void OnEnterBossMapEvent();
  void ShutTheWayUp(bool shut);
  Routine ExcuteLinkPointAnimation();
  void PlaceLadders(float y);

  std::vector<Ref<SceneObject>> m_randomBackGroundSet;
  std::vector<Ref<SceneObject>> m_randomForeGroundSet;
  std::vector<Ref<SceneObject>> m_randomPillarSet;
  Ref<SceneObject> m_goLeftPlatform;
  Ref<SceneObject> m_goRightPlatform;
  Ref<SceneObject> m_goLeftPlatformCollider;
  Ref<SceneObject> m_goRightPlatformCollider;
  Ref<SceneObject> m_goLeftLinkPoint;
  Ref<SceneObject> m_goRightLinkPoint;
  Ref<BoxCollider> m_colliderLeftLinkPoint;
  Ref<BoxCollider> m_colliderRightLinkPoint;
  Ref<SceneObject> m_goAirWall;
  Ref<SceneObject> m_goGround;
  Ref<SceneObject> m_goGroundCollider;
  Ref<RandomMapObjectEntitySpawner> Spawner;
  float m_horizontalWindProbability = 0;
  float m_fengHuangProbability = 0;
  Ref<SceneObject> m_goHorizontalWindEffect;
  Ref<SceneObject> m_goHorizontalWindForce;
  Ref<SceneObject> m_gofengHuangSpawner;
  Ref<TextMesh> m_txtLeftNumber;
  Ref<TextMesh> m_txtRightNumber;
  Ref<SceneObject> m_playerListener;
  Ref<SceneObject> m_tfLeftEnemyWall;
  Ref<SceneObject> m_tfRightEnemyWall;
  Ref<SceneObject> m_tfTopEnemyWall;
  std::vector<Ref<RandomMapRandomRewardBoxItem>> m_randomRewardBoxs;

  Ref<DeadTowerItem> m_nextItem;
  Ref<DeadTowerItem> m_belowItem;
  bool m_keepsLandingClear = false;
  // The foot's floor, until he sets off from where he first stood.
  bool m_waitsForHim = false;
  std::optional<Vec2> m_arrivedAt;
  EnemyWave m_allEnemys;
  bool m_link = false;
  bool m_windStatus = false;
  bool m_fengHuangSpawnerStatus = false;
  RoutineSlot m_corMoveLinkPoint;
  Subscriptions m_subscriptions;
};

}  // namespace qv
