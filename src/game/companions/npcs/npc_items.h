// What makes a villager usable: the shopkeepers, the talkers, and the handle that the walking NPCs carry.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/step_timer.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "game/events/talk_events.h"
#include "game/ui/base/ui_extension.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/interaction/random_talk.h"

namespace qv {

// By itself it only tells its listeners.
class NPCBaseItem : public Component, public IInterActive {
 public:
  // Takes whether the hint is shown.
  CallbackList<bool> DInteractive;
  CallbackList<ObjectBaseEntity&> DEnableInterActive;

  void Describe(Fields& fields) override { fields("TipTrigger", InterActiveTip); }

  void ShowOrHideInterActiveTip(bool show) override;
  void EnableInterActive(ObjectBaseEntity& user) override { DEnableInterActive(user); }
};

template <UIFormId kShop>
class Shopkeeper : public NPCBaseItem {
 public:
  void EnableInterActive(ObjectBaseEntity& user) override { UIExtension::OpenUIForm(kShop); }
};

using NPCChandlery = Shopkeeper<UIFormId::ChandleryUIForm>;
using NPCRechargeBloodVial = Shopkeeper<UIFormId::RechargeBloodVialUIForm>;

// Hammers away, and the anvil rings once in each round of his frames.
class NPCBlacksMith : public Shopkeeper<UIFormId::WeaponIntensifyUIForm> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnFixedStep() override;

  Ref<SpriteRenderer> m_sr;
  AtlasPtr m_sprites;
  float m_updateTime = 0.1f;  // seconds to a frame
  int m_soundIndex = 0;
  StepCountdown m_currentTime;
  int m_index = 0;
};

// Offers the hero one of its conversations at random.
class NPCDemos : public NPCBaseItem {
 public:
  void Describe(Fields& fields) override;
  void EnableInterActive(ObjectBaseEntity& user) override;

 private:
  RandomTalk m_talk;
};

}  // namespace qv
