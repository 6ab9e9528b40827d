// The scrolling-bar messages of the service: fetched from the build information's platform address at the start of
// the game data, those of the player's language are announced in order of rank, each after its first delay and, if it
// says so, again at its interval. An announcement is a ShowMessageBarEventArgs; until a bar is drawn, it shows as a
// tip. One tip is up at a time, so messages that fall due together are announced in turn, and however many the file
// holds, a frame does the same small work.
#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "engine/core/work_aside.h"
#include "engine/scene/routine.h"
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
  // Those of a later reply join the turns of the earlier ones.
  void ExcuteMessage();

 private:
  // When a message is next announced; the earliest first, and at the same time the one that was ordered first.
  struct Turn {
    double Due = 0;  // game time
    std::size_t Order = 0;

    bool operator>(const Turn& other) const { return Due != other.Due ? Due > other.Due : Order > other.Order; }
  };

  void OnStarted() override;
  void OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply);
  Routine ReadReply(WorkAside<MessageData> reading);
  void OnWebRequestFailure(const WebRequestFailureEventArgs& failure);
  void StopListening();
  // The one routine that announces every message when its turn comes.
  Routine AnnounceInTurn();
  // Its tip came up later than it would have, or has been shown anew since, and is still being read.
  bool HeldBack() const;

  std::list<MessageContent> WaitShowMessage;
  std::vector<MessageContent> m_announced;  // in the order of announcement
  std::priority_queue<Turn, std::vector<Turn>, std::greater<>> m_turns;
  double m_nextTip = 0;  // the game time from which the next tip may be shown
  // The message announced last, and when on the unscaled clock.
  struct LastTip {
    std::size_t Order = 0;
    double Announced = 0;
  };
  std::optional<LastTip> m_lastTip;
  bool m_showing = false;  // its bar has been asked to show one, and has not yet asked for its tip
  RoutineSlot m_reading;
  RoutineSlot m_announcing;
};

}  // namespace qv
