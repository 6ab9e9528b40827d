// The training room's pedestals, each with an enemy of the player's choice, and the switch that wakes them.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "framework/event/event.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {

// Its position is where the centre of the enemy's body appears.
class PracticeEnemyItem : public Component, public IInterActive {
 public:
  void Describe(Fields& fields) override;

  // Chooses a kind.
  void SetData(int entityID);
  // Shows the chosen kind's preview.
  void ReSetData();
  void Hide() { ShowPreview({}, false); }
  // Spawns the enemy, unless the last one still lives.
  void Enable();
  // Opens the enemy picker.
  void EnableInterActive(ObjectBaseEntity& user) override;
  bool IsFighting() const { return m_entitySerialId.has_value(); }

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }
  void ShowPreview(std::string_view assetName, bool isUnknown);
  void SetFighting(bool isFighting);
  void OnEnemyGone(int serialId);

  Ref<SceneObject> m_goNull;
  // Each is named like its kind's template.
  std::vector<Ref<SceneObject>> m_enemySets;
  // A statue of any kind that has none of its own there, standing on the pedestal.
  Ref<SpriteRenderer> m_preview;
  int m_cachedEnemyID = 20001;
  std::optional<int> m_entitySerialId;
  Subscriptions m_subscriptions;
};

struct SelectEnemyUIFormData {
  Ref<PracticeEnemyItem> Target;
  int EntityID = 0;
};

// The gong begins a practice, and can be struck again once every enemy of it has gone.
class PracticeEnemySwitchItem : public Component, public IInterActive {
 public:
  void Describe(Fields& fields) override;
  void EnableInterActive(ObjectBaseEntity& user) override;

 private:
  void OnFixedStep() override;
  bool IsPracticing() const;

  std::vector<Ref<PracticeEnemyItem>> m_practiceEnemyItems;
};

}  // namespace qv
