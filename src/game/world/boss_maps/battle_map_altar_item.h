// An altar of the battle maps that the hero may wake once. It shuts its area with a wall and, three seconds later,
// calls a group of enemies; when the last of them has fallen the wall opens and the altar pays a soul ball, or else
// a block of gold or diamonds.
#pragma once

#include <optional>
#include <vector>

#include "game/items/pickups/random_map_boxes.h"
#include "game/world/boss_maps/enemy_wave.h"
#include "game/world/interaction/inter_active.h"

namespace qv {

class RandomMapObjectEntitySpawner;

class BattleMapAltarItem : public Component, public IInterActive {
 public:
  void Describe(Fields& fields) override;

  // It works once: a second use does nothing, even after the challenge is over.
  void EnableInterActive(ObjectBaseEntity& user) override;
  // Ready while empty, running while true, over once false.
  std::optional<bool> Excuting() const { return m_excuting; }
  const EnemyWave& Enemies() const { return m_allEnemys; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnMemberGone(int serialId);
  Routine ExcuteSpawner();
  void Finish();
  void SetChallengeShown(bool shown);
  void SetChromatic(bool on);

  Ref<SceneObject> m_goEnebleBackGround;
  Ref<SceneObject> m_goEffect;
  Ref<RandomMapObjectEntitySpawner> m_spawner;
  Ref<SceneObject> m_goWall;
  std::optional<bool> m_excuting;
  BattleSoulBallType m_rewardSoulBall = BattleSoulBallType::Null;
  std::vector<RandomMapCurrencyBoxData> m_randomDatas = RandomMapCurrencyBoxData::EitherCurrency(1000, 3000);
  EnemyWave m_allEnemys;
  bool m_chromaticOn = false;
  RoutineSlot m_corSpawn;
};

}  // namespace qv
