/*
 * Picks one conversation from a stock and sends it to the hero as an event, with the speaker's
 * object as its target. Offer does the checks and DrawIndex the choice.
 */
#include "game/world/interaction/random_talk.h"

#include "game/characters/base/object_base_entity.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {

void RandomTalk::Describe(Fields& fields) {
  fields("OnlyRandom", OnlyRandom);
  fields("TalkMessageData", TalkMessageData);
}

void RandomTalk::Offer(Component& speaker, const ObjectBaseEntity& user) {
  const std::vector<TalkMeesageDatas>& talks = TalkMessageData.Messages;
  if (user.Camp() != CampType::Hero || talks.empty()) return;
  const TalkMeesageDatas& talk = talks[DrawIndex(static_cast<int>(talks.size()))];
  // An empty conversation says nothing, yet its draw still counts as heard.
  if (talk.MessageSet.empty()) return;
  Fire(TalkMessageToHeroEventArgs{.Target = &speaker.Object(), .MessageSet = talk.MessageSet}, &speaker);
}

int RandomTalk::DrawIndex(int count) {
  int index = Random::Range(0, count);
  if (OnlyRandom) return index;
  // Once every index is used the list must be emptied, or the loop below would find no free one
  // and run forever.
  if (std::ssize(m_cachedIndexs) >= count) m_cachedIndexs.clear();
  while (std::ranges::count(m_cachedIndexs, index) > 0) index = Random::Range(0, count);
  m_cachedIndexs.push_back(index);
  return index;
}

void DescriptionTipItem::Describe(Fields& fields) {
  m_talk.Describe(fields);
  fields("TipTrigger", InterActiveTip);
}

}  // namespace qv
