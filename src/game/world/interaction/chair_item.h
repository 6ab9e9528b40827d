// A bench or a throne. Using it asks the hero to sit down, or to stand up again.
#pragma once

#include "engine/scene/component.h"
#include "game/events/hero_events.h"
#include "game/world/interaction/chair.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {

class ChairItem : public Component, public IInterActive, public IChair {
 public:
  void Describe(Fields& fields) override {
    fields("Chair", m_chair);
    fields("TipTrigger", InterActiveTip);
  }

  ChairType Chair() const override { return m_chair; }
  void EnableInterActive(ObjectBaseEntity& user) override { Fire(RequestSitDownOrSitUpEventArgs{.Chair = this}, this); }

 private:
  ChairType m_chair = ChairType::Null;
};

}  // namespace qv
