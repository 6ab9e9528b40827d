// Keeps the game's event pool and drains its queue every frame. Firing and subscribing are in event.h.
#pragma once

#include <optional>

#include "framework/base/framework_component.h"
#include "framework/event/event_pool.h"

namespace qv {

class EventComponent : public FrameworkModule {
 private:
  void OnWake() override { m_pool.emplace(); }
  void UpdateModule(float, float) override { m_pool->Drain(); }
  void Shutdown() override { m_pool.reset(); }

  std::optional<EventPool> m_pool;
};

}  // namespace qv
