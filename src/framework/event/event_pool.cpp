/*
 * Delivers events to the handler lists of the living EventPool, at once through Fire or later
 * through Queue. Queued events gather in a shared inbox, which Drain empties into m_due under a
 * lock and then delivers one by one. Events queued by handlers during a drain go straight to m_due
 * and are delivered in the same run. The handler lists have no lock, so subscribing, firing and
 * draining belong on one thread.
 */
#include "framework/event/event_pool.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace qv {
namespace {

// Where threads leave their events. It outlives the pools, so a worker that finishes during a restart is safe.
struct Inbox {
  std::mutex Mutex;
  std::vector<EventPool::Queued> Events;
  bool Open = false;
} g_inbox;

// The queue that this thread is draining. Handlers add to it directly, so no lock is held while they run.
thread_local std::deque<EventPool::Queued>* g_draining = nullptr;

void SetInboxOpen(bool open) {
  const std::scoped_lock lock(g_inbox.Mutex);
  g_inbox.Open = open;
  // Emptied on opening and on closing alike, so no event passes from one pool to the next.
  g_inbox.Events.clear();
}

void NameSender(EventArgs& event, const Tracked* sender) {
  if (sender) event.Sender = const_cast<Tracked*>(sender);
}

bool Remove(const Subscription& subscription) {
  return EventPool::Get().HandlersOf(subscription.EventId).Remove(subscription.Call);
}

}  // namespace

EventPool::EventPool() { SetInboxOpen(true); }

EventPool::~EventPool() { SetInboxOpen(false); }

CallbackList<const EventArgs&>& EventPool::HandlersOf(int id) {
  // Ids index the deque: id 7 with 5 lists present grows it to 8. Growing a deque at its end keeps
  // references to its elements valid, so a handler may subscribe to a new event while its own list
  // is being called.
  if (id >= std::ssize(m_handlers)) m_handlers.resize(id + 1);
  return m_handlers[id];
}

void EventPool::Drain() {
  {
    const std::scoped_lock lock(g_inbox.Mutex);
    // Events left by a drain that an exception cut short are still in m_due, ahead of these, and
    // keep their turn.
    std::ranges::move(g_inbox.Events, std::back_inserter(m_due));
    g_inbox.Events.clear();
  }
  const ScopeExit finish([outer = std::exchange(g_draining, &m_due)] { g_draining = outer; });
  while (!m_due.empty()) {
    const Queued next = std::move(m_due.front());
    // Removed before delivery, so an event whose handler throws is not delivered a second time.
    m_due.pop_front();
    HandlersOf(next.Id)(*next.Event);
  }
}

int events::NewId() {
  // A local static is ready at the first call, so EventId initialisers in different source files
  // may run in any order.
  static int count = 0;
  return count++;
}

bool events::Subscribe(const Subscription& subscription) {
  if (!EventPool::Find()) return false;
  if (!subscription.Call || Check(subscription)) {
    Log::Error("Event {} refuses a handler that is empty or subscribed already.", subscription.EventId);
    return false;
  }
  EventPool::Get().HandlersOf(subscription.EventId).Add(subscription.Call);
  return true;
}

void events::Unsubscribe(const Subscription& subscription) {
  // A dead object's handlers have lapsed by themselves.
  if (!EventPool::Find() || !subscription.Call) return;
  if (!Remove(subscription)) Log::Error("Event {} has no such handler to unsubscribe.", subscription.EventId);
}

bool events::Check(const Subscription& subscription) {
  return EventPool::Find() && EventPool::Get().HandlersOf(subscription.EventId).Contains(subscription.Call);
}

void events::Fire(int id, EventArgs& event, const Tracked* sender) {
  if (!EventPool::Find()) return;
  NameSender(event, sender);
  EventPool::Get().HandlersOf(id)(event);
}

void events::Queue(int id, Owned event, const Tracked* sender) {
  NameSender(*event, sender);
  if (g_draining) return g_draining->push_back({id, std::move(event)});
  const std::scoped_lock lock(g_inbox.Mutex);
  if (g_inbox.Open) g_inbox.Events.push_back({id, std::move(event)});
}

void Subscriptions::Add(const Subscription& subscription) {
  if (events::Subscribe(subscription)) m_subscriptions.push_back(subscription);
}

void Subscriptions::Clear() {
  // The results of Remove are ignored, so a handler that is already gone logs no error here,
  // unlike in Unsubscribe.
  if (EventPool::Find()) std::ranges::for_each(m_subscriptions, Remove);
  m_subscriptions.clear();
}

}  // namespace qv
