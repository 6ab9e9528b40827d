// A lever that asks the hero to turn the world's gravity against its arrow.
#pragma once

#include "engine/scene/component.h"
#include "game/events/hero_events.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {

class GravityControllerItem : public Component, public IInterActive {
 public:
  float Gravity = 9.81f;

  void Describe(Fields& fields) override {
    fields("Gravity", Gravity);
    fields("Arrow", m_tfArrow);
    fields("TipTrigger", InterActiveTip);
  }

  void EnableInterActive(ObjectBaseEntity& user) override {
    if (IsUsable) Fire(RequestSetGravityDirectionEventArgs{.GravityDirection = -Gravity * m_tfArrow->Up()}, this);
  }

 private:
  Ref<SceneObject> m_tfArrow;
};

}  // namespace qv
