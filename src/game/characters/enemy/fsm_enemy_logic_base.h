// The root of every enemy's states. A state answers the events of its clip from a table, and what those start, a
// sound or a trail, ends with the state.
#pragma once

#include <functional>
#include <vector>

#include "game/characters/states/fsm_walker_logic_base.h"

namespace qv {

class EnemyBaseEntity;
class FsmEnemyLogicBase;
class TrailLineItem;

// Takes the running state and the event's value.
using EventAction = std::function<void(FsmEnemyLogicBase&, float)>;

struct EventRule {
  std::string_view Event;
  EventAction Action;
};

// An event may have several rules. They run in order.
using EventTable = std::vector<EventRule>;

class FsmEnemyLogicBase : public FsmWalkerLogicBase {
 public:
  FsmEnemyLogicBase(EnemyBaseEntity& enemy, std::string_view animation, EventTable events = {});

  EnemyBaseEntity& Enemy() const { return m_enemy; }
  // The living hero, while the enemy senses it.
  ObjectBaseEntity* Target() const;
  void FaceTarget();
  // Whether no opponent stands within that many body widths that way.
  bool IsClearOfOpponents(Vec2 direction, float widths) const;
  // Lets the trail of this visit fade, if there is one.
  void EndTrail();

  // The whole offset to the target, height included, for the kinds that measure the straight distance.
  Vec2 EnemyDirection;
  // Whether a hit that neither breaks nor stuns interrupts the state.
  bool Flinches = false;
  // The sound that leaving stops.
  int AttackSoundID = 0;
  Ref<TrailLineItem> Trail;

 protected:
  // Overrides of these two call them.
  void OnLeave(const FsmData& next) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;

 private:
  EnemyBaseEntity& m_enemy;
  EventTable m_events;
};

}  // namespace qv
