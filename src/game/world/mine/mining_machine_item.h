// A drill in the mine that the hero switches on. It calls up one enemy at each of its spawn points, shuts its wall,
// pulses its lamp, spins its reel and pounds its ram until every enemy that it called has fallen; then it can be
// used again for another wave.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/items/item_base.h"
#include "game/world/boss_maps/enemy_wave.h"
#include "game/world/interaction/inter_active.h"

namespace qv {

class SpriteAnimationTool;

class MiningMachineItem : public ItemBase, public IInterActive {
 public:
  void Describe(Fields& fields) override;

  bool StartWorking() const { return m_startWorking; }
  void SetStartWorking(bool value);
  void StartOrStopWork(bool value, float upTime, float downTime, float delayTime);
  void SpawnRandomEntity();
  void EnableInterActive(ObjectBaseEntity& user) override;
  void SetData(Callback<void(ItemBase&)> onUnspawnCallBack) { DOnUnspawnCallBack = onUnspawnCallBack; }

  // The present wave, by serial id.
  const EnemyWave& EntityIDs() const { return m_entityIDs; }

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_entityIDs.Stop(); }
  void OnLateUpdate() override;
  void OnUnspawn() override;
  void OnEnemyGone(int serialId) { SetStartWorking(!m_entityIDs.IsOver()); }
  Routine Work(float upTime, float downTime, float delayTime);
  Routine MovePart(const SceneObject& from, const SceneObject& to, float seconds);

  Ref<SpriteRenderer> m_sprLight;
  Ref<SpriteAnimationTool> m_animationReel;
  Ref<SceneObject> m_tfUp;
  Ref<SceneObject> m_tfDown;
  Ref<SceneObject> m_tfPart;
  std::vector<int> m_randomEntityIDs = DefaultEntityIDs();
  Ref<SceneObject> Wall;
  float m_speed = 4;  // radians per second of the lamp's pulse
  float m_PartUpTime = 0.6f;
  float m_PartDownTime = 0.2f;
  float m_PartDelayTime = 0.8f;  // the rest after each thud
  std::vector<Ref<SceneObject>> SpawnPoints;
  EnemyWave m_entityIDs;
  Color m_color = Color::Rgb(0xffffff);
  RoutineSlot m_corWork;
  bool m_startWorking = false;

  // Every ordinary kind of enemy.
  static std::vector<int> DefaultEntityIDs();
};

}  // namespace qv
