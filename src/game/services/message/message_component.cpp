#include "game/services/message/message_component.h"

#include <algorithm>

#include "framework/net/web_request_component.h"
#include "game/events/startup_events.h"
#include "game/events/ui_events.h"
#include "game/services/utilities/json_helpers.h"
#include "game/shell/builtin_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/ui/overlays/tip_ui_form.h"

namespace qv {
namespace {

// How long a tip stays (TipUIForm). Message tips follow each other, one up at a time, so that neither a message that
// repeats sooner nor many that fall due together pile their tips up: each waits for its turn.
constexpr float kTipLifetime = 2;
// Longer than a tip takes to come up when nothing holds it back, in unscaled seconds.
constexpr double kHeldBack = 0.1;
constexpr int kNotFound = 404;

// The game time at which a wait of that many seconds, begun now, ends.
double TimeIn(float seconds) { return Seconds(seconds).UntilTime; }

}  // namespace

void MessageContent::Describe(Fields& fields) {
  fields("Rank", Rank);
  fields("Message", Message);
  fields("FirstDalayTime", FirstDalayTime);
  fields("LoopShow", LoopShow);
  fields("LoopTime", LoopTime);
}

void MessageComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &MessageComponent::InitAllData);
  // Nothing else draws the bar yet, so a message reads as a tip, in the words the service wrote.
  Subscribe<ShowMessageBarEventArgs>(this, [this](const ShowMessageBarEventArgs& shown) {
    if (shown.UserData != this) return;
    Fire(RequestShowTipEventArgs{.TipContent = shown.Message.Message, .Plain = true}, this);
    m_showing = false;
  });
}

void MessageComponent::RequestMessage() {
  const std::string address = MyGameEntry::BuiltinData->CurrentPlatFormURL();
  if (address.empty()) return;
  Subscribe(this, &MessageComponent::OnWebRequestSuccess);
  Subscribe(this, &MessageComponent::OnWebRequestFailure);
  MyGameEntry::WebRequest->AddWebRequest(address, this);
}

void MessageComponent::StopListening() {
  Unsubscribe(this, &MessageComponent::OnWebRequestSuccess);
  Unsubscribe(this, &MessageComponent::OnWebRequestFailure);
}

void MessageComponent::OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply) {
  if (reply.WebRequestUri != MyGameEntry::BuiltinData->CurrentPlatFormURL()) return;
  StopListening();
  // A long file takes a while to read: another thread reads it, so that no frame waits for it.
  m_reading.Start(*this, ReadReply(WorkAside<MessageData>(
                             [body = reply.Body] { return QuillonJsonHelper::ToObject<MessageData>(body); })));
}

Routine MessageComponent::ReadReply(WorkAside<MessageData> reading) {
  while (!reading.IsDone()) co_await NextFrame();
  try {
    MyMessageData = reading.Take();
  } catch (const DataError& error) {
    Log::Warning("RequestMessage: {}", error.what());
    co_return;
  }
  ExcuteMessage();
}

void MessageComponent::OnWebRequestFailure(const WebRequestFailureEventArgs& failure) {
  if (failure.WebRequestUri != MyGameEntry::BuiltinData->CurrentPlatFormURL()) return;
  // The bar is optional: a service that answers that it has no such file is no error of the game's. Any other
  // failure, such as a service that cannot be reached, is.
  const LogLevel level = failure.Status == kNotFound ? LogLevel::Warning : LogLevel::Error;
  Log::Write(level, failure.ErrorMessage);
  Log::Warning("RequestMessage Failure.");
  StopListening();
}

// The bar speaks the device's language, whichever the player has chosen for the game: a device that names Chinese
// without a script, which reads as simplified, gets the simplified list, and one whose language has no list gets none.
const std::vector<MessageContent>* MessageComponent::GetCurrentLanguageTypeMessage() const {
  if (!MyMessageData) return nullptr;
  return MyMessageData->MessageSet.Find(MyGameEntry::Localization->SystemLanguage);
}

void MessageComponent::ExcuteMessage() {
  const std::vector<MessageContent>* messages = GetCurrentLanguageTypeMessage();
  if (!messages) return;
  WaitShowMessage.clear();
  std::vector<const MessageContent*> byRank;
  byRank.reserve(messages->size());
  for (const MessageContent& message : *messages) byRank.push_back(&message);
  std::ranges::stable_sort(byRank, {}, [](const MessageContent* message) { return message->Rank; });
  // Front insertion in ascending rank leaves the highest rank first, and within a rank the message that came last.
  for (const MessageContent* message : byRank) WaitShowMessage.push_front(*message);
  while (!WaitShowMessage.empty()) {
    m_turns.push({.Due = TimeIn(WaitShowMessage.front().FirstDalayTime), .Order = m_announced.size()});
    m_announced.push_back(std::move(WaitShowMessage.front()));
    WaitShowMessage.pop_front();
  }
  // Woken afresh, since the new turns may come before the one it waits for.
  m_announcing.Start(*this, AnnounceInTurn());
}

bool MessageComponent::HeldBack() const {
  if (!m_lastTip) return false;
  const std::optional<double> since = TipUIForm::ShownSince(m_announced[m_lastTip->Order].Message);
  return since && *since > m_lastTip->Announced + kHeldBack;
}

// It sleeps until the next turn is due and a tip may be shown, so a frame costs nothing between announcements and
// makes one at most.
Routine MessageComponent::AnnounceInTurn() {
  // As any wait does, even one of no seconds.
  co_await NextFrame();
  while (!m_turns.empty()) {
    const double next = std::max(m_turns.top().Due, m_nextTip);
    if (next > Clock::PreciseTime()) {
      co_await Wait{.UntilTime = next};
      continue;
    }
    // The tip of the last message that something held back, such as a window that left it no room, is shown from its
    // start once there is room: the next waits until it has gone, rather than come up beside it.
    if (HeldBack()) {
      co_await NextFrame();
      continue;
    }
    const Turn turn = m_turns.top();
    m_turns.pop();
    const MessageContent& message = m_announced[turn.Order];
    if (message.LoopShow) m_turns.push({.Due = TimeIn(std::max(message.LoopTime, kTipLifetime)), .Order = turn.Order});
    m_nextTip = TimeIn(kTipLifetime);
    m_lastTip = {.Order = turn.Order, .Announced = Clock::PreciseRealTime()};
    m_showing = true;
    Fire(ShowMessageBarEventArgs{.UserData = this, .Message = message}, this);
    // Whatever holds its tip back, such as a window that leaves it no room, the next waits until it has been seen.
    while (m_showing || TipUIForm::AnyWaiting()) co_await NextFrame();
  }
}

}  // namespace qv
