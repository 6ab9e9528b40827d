// Conversations with the hero, and the exchange of words before a boss fight.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/event/event.h"

namespace qv {

class ObjectBaseEntity;
class SceneObject;

struct TalkMessageEventData {
  std::string EventKey;
  std::string EventValue;

  void Describe(Fields& fields) {
    fields("EventKey", EventKey);
    fields("EventValue", EventValue);
  }
};

// One line of a conversation: its text key, and the talk events raised when it is shown.
struct TalkMeesageData {
  std::string Message;
  std::vector<TalkMessageEventData> EventDatas;

  void Describe(Fields& fields) {
    fields("Message", Message);
    fields("EventDatas", EventDatas);
  }
};

struct TalkMessageToHeroEventArgs : Event<TalkMessageToHeroEventArgs> {
  SceneObject* Target = nullptr;  // the speaker
  std::vector<TalkMeesageData> MessageSet;
};
// One of a line's events, once the line has been typed out.
struct TalkMessageEventEventArgs : Event<TalkMessageEventEventArgs> {
  std::string EventKey;
  std::string EventValue;
};
struct SetTalkMessageFollowTargetEventArgs : Event<SetTalkMessageFollowTargetEventArgs> {
  ObjectBaseEntity* Owner = nullptr;
  SceneObject* FollowTarget = nullptr;
};

// Before a boss fight, in this order. The boss is the sender of its wait notice.
struct EnterBossMapEventArgs : Event<EnterBossMapEventArgs> {};
struct BossEnterWaitStatusEventArgs : Event<BossEnterWaitStatusEventArgs> {};
struct RequestBossSayHelloEventArgs : Event<RequestBossSayHelloEventArgs> {};
struct RequestHeroSayHelloEventArgs : Event<RequestHeroSayHelloEventArgs> {
  ObjectBaseEntity* Target = nullptr;
};
// After each of the boss's lines the hero answers, or has nothing to say.
struct EnemyTalkMessageEndEventArgs : Event<EnemyTalkMessageEndEventArgs> {
  ObjectBaseEntity* Target = nullptr;
  std::string Message;  // the line's key
};
struct HeroTalkMessageEndEventArgs : Event<HeroTalkMessageEndEventArgs> {
  ObjectBaseEntity* Target = nullptr;
  std::string Message;  // the reply as shown
};
struct HeroNotHasTalkMessageEventArgs : Event<HeroNotHasTalkMessageEventArgs> {};
struct BossSayHelloFinishedEventArgs : Event<BossSayHelloFinishedEventArgs> {};
struct HeroSayHelloFinishedEventArgs : Event<HeroSayHelloFinishedEventArgs> {};
struct RequestBossStartBattleEventArgs : Event<RequestBossStartBattleEventArgs> {};

}  // namespace qv
