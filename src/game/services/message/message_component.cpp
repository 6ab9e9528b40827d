#include "game/services/message/message_component.h"

#include <algorithm>
#include <set>

#include "framework/net/web_request_component.h"
#include "game/events/startup_events.h"
#include "game/events/ui_events.h"
#include "game/services/utilities/json_helpers.h"
#include "game/shell/builtin_data_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

// How long a tip stays (TipUIForm): a message that repeats sooner would pile its tips up.
constexpr float kTipLifetime = 2;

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
    if (shown.UserData == this) Fire(RequestShowTipEventArgs{.TipContent = shown.Message.Message, .Plain = true}, this);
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
  try {
    MyMessageData = QuillonJsonHelper::ToObject<MessageData>(reply.Body);
  } catch (const DataError& error) {
    return Log::Warning("RequestMessage: {}", error.what());
  }
  ExcuteMessage();
}

void MessageComponent::OnWebRequestFailure(const WebRequestFailureEventArgs& failure) {
  if (failure.WebRequestUri != MyGameEntry::BuiltinData->CurrentPlatFormURL()) return;
  // The bar is optional: a service without its file is no error of the game's.
  Log::Warning("{}", failure.ErrorMessage);
  Log::Warning("RequestMessage Failure.");
  StopListening();
}

const std::vector<MessageContent>* MessageComponent::GetCurrentLanguageTypeMessage() const {
  if (!MyMessageData) return nullptr;
  Language language = MyGameEntry::Localization->CurrentLanguage;
  if (language == Language::ChineseTraditional && !MyMessageData->MessageSet.Contains(language)) {
    language = Language::ChineseSimplified;
  }
  return MyMessageData->MessageSet.Find(language);
}

void MessageComponent::ExcuteMessage() {
  const std::vector<MessageContent>* messages = GetCurrentLanguageTypeMessage();
  if (!messages) return;
  WaitShowMessage.clear();
  std::set<int> ranks;
  for (const MessageContent& message : *messages) ranks.insert(message.Rank);
  // Front insertion leaves the highest rank first, and within a rank the message that came last.
  for (const int rank : ranks) {
    for (const MessageContent& message : *messages) {
      if (message.Rank == rank) WaitShowMessage.push_front(message);
    }
  }
  while (!WaitShowMessage.empty()) {
    StartRoutine(Announce(WaitShowMessage.front()));
    WaitShowMessage.pop_front();
  }
}

Routine MessageComponent::Announce(MessageContent message) {
  co_await Seconds(message.FirstDalayTime);
  do {
    Fire(ShowMessageBarEventArgs{.UserData = this, .Message = message}, this);
    co_await Seconds(message.LoopShow ? std::max(message.LoopTime, kTipLifetime) : message.LoopTime);
  } while (message.LoopShow);
}

}  // namespace qv
