// A square room of a magic-square level. A lever turns its outer part a quarter at a time, so that its exit points
// up, right, down or left; another turns its core. Each direction holds a wave of enemies and a group of spikes,
// released the first time the exit points that way; clearing them frees the levers, and the door switch when the exit
// meets a channel to the next room. The last room leads into the boss fight instead.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/world/boss_maps/enemy_wave.h"
#include "game/world/random_map/random_map_channel.h"
#include "game/world/scene_behaviour.h"

namespace qv {

class GearItem;
class IPitfallController;
class MagicSquareController;
class MagicSquareInRotateItem;
class MagicSquareMapDoorItem;
class MagicSquareOutRotateItem;
class MetalDoorItem;
class RandomMapObjectEntitySpawner;

class MagicSquareMapItem : public SceneBehaviour {
 public:
  static constexpr int kDirections = 4;  // 0 up, 1 right, 2 down, 3 left

  void Describe(Fields& fields) override;

  RandomMapPieceType MapPiece = RandomMapPieceType::Middle;

  // The hero has come in through the entrance.
  void ExcuteEnterMapCloseDoor();
  void RotateIn(int index);
  void RotateOut(int index);
  void StartOrStopRotateOut(bool value, int index);
  void StartOrStopRotateIn(bool value, int index);
  void StartOrStopExcuteDoorSwitchCameraAnimation(bool value, bool status);

  void SetDoorStatus(bool value, bool excuteDoorAnimation);
  bool EnableDoor() const;
  void SetEnableDoor(bool open);
  void SetInRotateItemEnable(int index);
  void SetAllInRotateItemEnable(bool value);
  void CheckOutPoint();
  void ExcuteSpawnerEnemy(int index);
  void EnableDirectionPitfallStatus(int index);
  void HideAllDirectionPitfall();
  void ShowDirectionTip(SceneObject& target, float time, const std::string& content);
  void HideDirectionTip();

  int OutIndex() const { return m_outIndex; }
  bool IsTurning() const { return m_corOut.IsRunning() || m_corIn.IsRunning(); }
  const SceneObject& CheckPoint() const { return m_boxCheckPoint->Object(); }
  const EnemyWave& EnemySet() const { return m_enemySet; }

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override { m_enemySet.Stop(); }
  void OnMemberGone(int serialId);
  void OnWaveCleared();
  bool IsVisited(int index) const;

  Routine ExcuteRotateOut();
  Routine ExcuteRotateIn();
  Routine ExcuteSwitchDoorCamera(bool status);
  Routine QuarterTurn(SceneObject& part, float angle, float gearSign);
  Routine HandBackAfterTurn();
  void PullCameraBack();
  void ReturnCamera();

  Ref<MagicSquareController> m_magicSquareController;
  Ref<SceneObject> m_tfOutParent;
  Ref<SceneObject> m_tfInParent;
  Ref<GearItem> m_originGearItem;
  Ref<GearItem> m_nextGearItem;
  Ref<MagicSquareMapDoorItem> m_doorSwitch;
  Ref<MagicSquareOutRotateItem> m_outItem;
  std::vector<Ref<MagicSquareInRotateItem>> m_inItems;
  Ref<BoxCollider> m_boxCheckPoint;
  ContactFilter m_cf2d;
  Ref<MetalDoorItem> m_door;
  std::vector<Ref<RandomMapObjectEntitySpawner>> m_directionEnemySet;
  Ref<SceneObject> m_pitfallParent;

  // The z angle at which a quarter turn that starts at each direction ends.
  static constexpr std::array<float, kDirections> m_axisZAngle{-90, -180, -270, 0};
  std::vector<std::vector<Ref<IPitfallController>>> m_directionPitfallSet;
  RoutineSlot m_corOut;
  RoutineSlot m_corIn;
  RoutineSlot m_corDoorSwitch;
  int m_outIndex = 0;
  int m_inIndex = 0;
  EnemyWave m_enemySet;
  std::vector<int> m_cachedIndex;  // the directions whose enemies have come
  bool m_rotatedOut = false;
  std::optional<int> m_cachedDirectionTipUIFormID;
  float m_gearPercent = 0;  // in quarter turns
  Vec2 m_cachedCameraPosition;
};

}  // namespace qv
