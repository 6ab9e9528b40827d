// The scrolling-bar messages of the service: fetched from the build information's platform address at the start of
// the game data, those of the player's language are announced in order of rank, each after its first delay and, if it
// says so, again at its interval. An announcement is a ShowMessageBarEventArgs; until a bar is drawn, it shows as a
// tip.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "framework/localization/localization_component.h"

namespace qv {

struct WebRequestSuccessEventArgs;
struct WebRequestFailureEventArgs;

struct MessageContent {
  int Rank = 0;  // higher ranks are announced first
  std::string Message;
  float FirstDalayTime = 0;  // seconds
  bool LoopShow = false;
  float LoopTime = 0;  // seconds between announcements, at least a tip's lifetime, and after the last

  void Describe(Fields& fields);
};

struct MessageData {
  OrderedMap<Language, std::vector<MessageContent>> MessageSet;

  void Describe(Fields& fields) { fields("MessageSet", MessageSet); }
};

struct ShowMessageBarEventArgs : Event<ShowMessageBarEventArgs> {
  const class MessageComponent* UserData = nullptr;
  MessageContent Message;
};

class MessageComponent : public FrameworkComponent {
 public:
  std::optional<MessageData> MyMessageData;

  void InitAllData() { RequestMessage(); }
  void RequestMessage();
  // Null without a reply or without messages in the player's language.
  const std::vector<MessageContent>* GetCurrentLanguageTypeMessage() const;
  void ExcuteMessage();

 private:
  void OnStarted() override;
  void OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply);
  void OnWebRequestFailure(const WebRequestFailureEventArgs& failure);
  void StopListening();
  Routine Announce(MessageContent message);

  std::list<MessageContent> WaitShowMessage;
};

}  // namespace qv
