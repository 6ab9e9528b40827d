// A stock of conversations, of which the hero hears one at a time, and the signs that hold one.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/events/talk_events.h"
#include "game/world/interaction/inter_active.h"

namespace qv {

// One conversation.
struct TalkMeesageDatas {
  std::vector<TalkMeesageData> MessageSet;

  void Describe(Fields& fields) { fields("MessageSet", MessageSet); }
};

struct RandomTalkMessageDatas {
  std::vector<TalkMeesageDatas> Messages;

  void Describe(Fields& fields) { fields("Messages", Messages); }
};

class RandomTalk {
 public:
  // Without it, none is repeated until all have been heard.
  bool OnlyRandom = false;
  RandomTalkMessageDatas TalkMessageData;

  void Describe(Fields& fields);
  void Offer(Component& speaker, const ObjectBaseEntity& user);

 private:
  int DrawIndex(int count);

  std::vector<int> m_cachedIndexs;
};

class DescriptionTipItem : public Component, public IInterActive {
 public:
  void Describe(Fields& fields) override;
  void EnableInterActive(ObjectBaseEntity& user) override { m_talk.Offer(*this, user); }

 private:
  RandomTalk m_talk;
};

class StoneTabletItem : public DescriptionTipItem {};

}  // namespace qv
