// The handler lists and the queue behind the calls of event.h. Events flow for as long as a pool lives; the game's
// is owned by its EventComponent.
#pragma once

#include <deque>

#include "engine/core/service.h"
#include "framework/event/event.h"

namespace qv {

class EventPool : public Service<EventPool> {
 public:
  struct Queued {
    int Id;
    events::Owned Event;
  };

  EventPool();
  ~EventPool() override;

  CallbackList<const EventArgs&>& HandlersOf(int id);
  // Delivers the queue in order, with whatever its handlers queue. If a handler throws, the rest waits for next time.
  void Drain();

 private:
  std::deque<CallbackList<const EventArgs&>> m_handlers;
  std::deque<Queued> m_due;
};

}  // namespace qv
