// To a script an event class is a table with an EventId, and a handler a function of the sender and the payload.
#include <list>

#include "framework/net/web_request_component.h"
#include "framework/scene/scene_component.h"
#include "game/events/scene_events.h"
#include "game/events/startup_events.h"
#include "game/shell/hot_fix/script_api.h"

namespace qv {
namespace {

using Payload = std::vector<std::pair<const char*, ScriptValue>>;

// The fallback for events without an overload of their own: their handlers get an empty table. An
// overload for a further event must stand above ScriptEvent, because the template there finds only
// what is declared before it; one placed below would be passed over for this one without an error.
Payload PayloadOf(const EventArgs&) { return {}; }
Payload PayloadOf(const LoadSceneSuccessEventArgs& event) { return {{"SceneAssetName", event.SceneAssetName}}; }
Payload PayloadOf(const LoadSceneFailureEventArgs& event) {
  return {{"SceneAssetName", event.SceneAssetName}, {"ErrorMessage", event.ErrorMessage}};
}
Payload PayloadOf(const LoadSceneUpdateEventArgs& event) {
  return {{"SceneAssetName", event.SceneAssetName}, {"Progress", event.Progress}};
}
Payload PayloadOf(const WebRequestSuccessEventArgs& event) {
  return {{"SerialId", event.SerialId}, {"Body", event.Body}};
}
Payload PayloadOf(const WebRequestFailureEventArgs& event) {
  return {{"SerialId", event.SerialId}, {"ErrorMessage", event.ErrorMessage}};
}

// An event's name and id together with the function that turns its fields into a payload.
struct ScriptEvent : NamedEvent {
  template <class E>
  static ScriptEvent Of(const char* name) {
    // The cast brings back the class E, by which the compiler picks the PayloadOf overload. It
    // holds only if Read is given events raised under this entry's own id. The lambda captures
    // nothing, so it fits a plain function pointer.
    return {NamedEvent::Of<E>(name), [](const EventArgs& event) { return PayloadOf(static_cast<const E&>(event)); }};
  }

  Payload (*Read)(const EventArgs&);
};

// Built on the first call and not changed afterwards. Handlers keep references to the entries and
// compare them by address, so the entries must stay where they are.
const std::vector<ScriptEvent>& OfferedEvents() {
  static const std::vector<ScriptEvent> events{
      ScriptEvent::Of<RequestInitGameDataEventArgs>("RequestInitGameDataEventArgs"),
      ScriptEvent::Of<ReadyInitGameDataEventArgs>("ReadyInitGameDataEventArgs"),
      ScriptEvent::Of<ReadyInitGameDataFinishedEventArgs>("ReadyInitGameDataFinishedEventArgs"),
      ScriptEvent::Of<GameAssetsIsReadyEventArgs>("GameAssetsIsReadyEventArgs"),
      ScriptEvent::Of<StartInitGameDataEventArgs>("StartInitGameDataEventArgs"),
      ScriptEvent::Of<InitGameDataFinishedEventArgs>("InitGameDataFinishedEventArgs"),
      ScriptEvent::Of<RequestStartGameEventArgs>("RequestStartGameEventArgs"),
      ScriptEvent::Of<IsEnterGameEventArgs>("IsEnterGameEventArgs"),
      ScriptEvent::Of<LoadSceneSuccessEventArgs>("LoadSceneSuccessEventArgs"),
      ScriptEvent::Of<LoadSceneFailureEventArgs>("LoadSceneFailureEventArgs"),
      ScriptEvent::Of<LoadSceneUpdateEventArgs>("LoadSceneUpdateEventArgs"),
      ScriptEvent::Of<WebRequestSuccessEventArgs>("WebRequestSuccessEventArgs"),
      ScriptEvent::Of<WebRequestFailureEventArgs>("WebRequestFailureEventArgs"),
  };
  return events;
}

// Turns an id from the script into its entry in the list, and raises a script error for an id that
// is not there.
const ScriptEvent& OfferedEvent(const ScriptValue& id) {
  const auto event = std::ranges::find(OfferedEvents(), id.AsInt(), &ScriptEvent::EventId);
  if (event == OfferedEvents().end()) throw ScriptError("that event is not offered to scripts");
  return *event;
}

// Its subscription ends with it.
class ScriptHandler : public Tracked {
 public:
  ScriptHandler(const ScriptDomain& domain, const ScriptEvent& event, ScriptValue function)
      : m_domain(domain), m_event(event), m_function(std::move(function)) {
    // The subscription holds the address of this handler, so a handler must not move once it is
    // made. A std::list builds it in place and leaves it there while others come and go.
    events::Subscribe({event.EventId, {this, &ScriptHandler::Deliver}});
  }

  // Both must match: a function that serves two events has two handlers, and removing one leaves
  // the other.
  bool Is(const ScriptEvent& event, const ScriptValue& function) const {
    return &m_event == &event && m_function == function;
  }

 private:
  void Deliver(const EventArgs& event) {
    // The script may unsubscribe inside the call, which frees this handler.
    const ScriptValue function = m_function;
    // Each delivery makes its own table, so a handler that changes its payload does not affect the
    // next one.
    const ScriptValue payload = m_domain.NewTable();
    for (const auto& [name, value] : m_event.Read(event)) payload.Set(name, value);
    // The lambda uses the local copies and not the members, which may be gone before the call
    // returns.
    Guarded(m_event.Name, [&] { function.Call({event.Sender.Get(), payload}); });
  }

  const ScriptDomain& m_domain;
  const ScriptEvent& m_event;
  ScriptValue m_function;
};

}  // namespace

void OfferEventsToScript(ScriptDomain& domain, Component& host) {
  // Sets, for example, LoadSceneSuccessEventArgs.EventId, the value that a script passes to
  // Subscribe.
  for (const ScriptEvent& event : OfferedEvents()) domain.Set(fmt::format("{}.EventId", event.Name), event.EventId);

  // Shared by the two lambdas below. When the last of them is gone, so is the list, and with it
  // every subscription of the script.
  const auto handlers = std::make_shared<std::list<ScriptHandler>>();
  domain.Offer("MyGameEntry.Event.Subscribe", [&domain, handlers](ScriptArguments arguments) {
    if (!arguments[1].IsFunction()) throw ScriptError("a handler must be a function");
    // Duplicates are not checked: a function subscribed twice to an event has two handlers and
    // runs twice.
    handlers->emplace_back(domain, OfferedEvent(arguments[0]), arguments[1]);
  });
  domain.Offer("MyGameEntry.Event.Unsubscribe", [handlers](ScriptArguments arguments) {
    const ScriptEvent& event = OfferedEvent(arguments[0]);
    // Removes every match, so one call undoes both of two equal subscriptions. Without a match it
    // does nothing.
    handlers->remove_if([&](const ScriptHandler& handler) { return handler.Is(event, arguments[1]); });
  });
  // Takes the event's table and not its id. Only EventId is read from it, so other fields that the
  // script puts there do not reach the handlers.
  domain.Offer("MyGameEntry.Event.FireNow",
               [&host](ScriptArguments arguments) { OfferedEvent(arguments[0].Get("EventId")).FireEmpty(&host); });
}

}  // namespace qv
