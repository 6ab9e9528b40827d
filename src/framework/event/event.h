// An event is its payload.
//
//   struct HeroDeadEventArgs : Event<HeroDeadEventArgs> { int Count = 0; };
//
//   Subscribe(this, &Hud::OnHeroDeadEvent);             // void OnHeroDeadEvent(const HeroDeadEventArgs&)
//   Subscribe<HeroDeadEventArgs>(this, &Hud::Refresh);  // a method without arguments, or a small lambda
//   Fire(HeroDeadEventArgs{.Count = 3}, this);
//
// Handlers run on the main thread, in the order they subscribed; those of a dead object are skipped. While there is
// no EventPool (before start-up, after shutdown) every call here does nothing.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace qv {

struct EventArgs {
  // The object on whose behalf the event was fired, if one was named.
  Ref<Tracked> Sender;
};

// A handler and the id of its event.
struct Subscription {
  using Handler = Callback<void(const EventArgs&)>;

  // `E` may be left out for a method that takes the event.
  template <class E = void, class Owner, class Function>
  static Subscription Of(Owner* owner, Function function) {
    if constexpr (std::is_void_v<E>) {
      return OfMethod(owner, function);
    } else if constexpr (std::is_invocable_v<Function, Owner*, const E&>) {
      return OfMethod<E>(owner, function);
    } else if constexpr (std::is_invocable_v<Function, const E&>) {
      return {E::EventId, {owner, [function](const EventArgs& event) { function(static_cast<const E&>(event)); }}};
    } else {
      return {E::EventId, {owner, function}};
    }
  }

  int EventId;
  Handler Call;

 private:
  template <class E, class Class>
  static Subscription OfMethod(std::type_identity_t<Class>* owner, void (Class::*method)(const E&)) {
    const auto call = [owner, method](const EventArgs& event) { (owner->*method)(static_cast<const E&>(event)); };
    return {E::EventId, {owner, call}};
  }
};

// The untyped side of events, for the templates below and for scripts.
namespace events {

using Owned = std::unique_ptr<EventArgs, void (*)(EventArgs*)>;

int NewId();
// Subscribing twice and unsubscribing an absent handler are logged as errors and change nothing.
bool Subscribe(const Subscription& subscription);
void Unsubscribe(const Subscription& subscription);
bool Check(const Subscription& subscription);
void Fire(int id, EventArgs& event, const Tracked* sender);
void Queue(int id, Owned event, const Tracked* sender);

}  // namespace events

template <class Self>
struct Event : EventArgs {
  static inline const int EventId = events::NewId();
};

// Delivers the event before it returns, without allocating. A handler's exception reaches the caller.
template <class E>
void Fire(E event, const Tracked* sender = nullptr) {
  events::Fire(E::EventId, event, sender);
}

// Delivers the event in the framework's next update. Any thread may queue, but only the main thread names a sender.
template <class E>
void Queue(E event, const Tracked* sender = nullptr) {
  const auto release = [](EventArgs* queued) { delete static_cast<E*>(queued); };
  events::Queue(E::EventId, {new E(std::move(event)), release}, sender);
}

template <class E = void>
void Subscribe(auto* owner, auto function) {
  events::Subscribe(Subscription::Of<E>(owner, function));
}

template <class E = void>
void Unsubscribe(auto* owner, auto method) {
  events::Unsubscribe(Subscription::Of<E>(owner, method));
}

template <class E = void>
bool IsSubscribed(auto* owner, auto method) {
  return events::Check(Subscription::Of<E>(owner, method));
}

// Subscriptions that end together: at Clear(), or when the set goes.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  template <class E = void>
  void Add(auto* owner, auto function) {
    Add(Subscription::Of<E>(owner, function));
  }
  void Add(const Subscription& subscription);
  void Clear();
  bool IsEmpty() const { return m_subscriptions.empty(); }

 private:
  std::vector<Subscription> m_subscriptions;
};

// An event class under its name, for scripts, which cannot name a type.
struct NamedEvent {
  template <class E>
  static NamedEvent Of(const char* name) {
    return {name, E::EventId, [](const Tracked* sender) { Fire(E{}, sender); }};
  }

  const char* Name;
  int EventId;
  void (*FireEmpty)(const Tracked* sender);
};

}  // namespace qv
