// Sends fire and ice birds across the screen, one every few seconds, while the hero stays in its area.
// Templates/Level/BirdSpawner.prefab is one, ready to place.
#pragma once

#include <cstdint>
#include <optional>

#include "game/services/collider_listener.h"
#include "game/world/spawning/spawn_points.h"

namespace qv {

class FengHuangSpawner : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnPlayerEnterCallBack(Collider& other);
  void OnPlayerExitCallBack(Collider& other);
  void UpdateCDTime();

  std::vector<Ref<SceneObjectEntityLabel>> m_randomFengHuangs;
  float m_minCDTime = 6;
  float m_maxCDTime = 12;
  Ref<ColliderListener> m_cl;
  // The step on which the running cool-down began; none while the hero is outside.
  std::optional<std::int64_t> m_cachedStep;
  float m_cdTime = 0;
};

}  // namespace qv
