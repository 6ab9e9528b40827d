// The base of the standard states, and of a kind's own. States find each other by class: "the battle idle" is the
// kind's state that is, or derives from, FsmEnemyBattleIdleBase.
#pragma once

#include "game/characters/enemy/enemy_base_entity.h"
#include "game/characters/enemy/enemy_state_data.h"
#include "game/characters/enemy/fsm_enemy_logic_base.h"

namespace qv {

// Which of the kind's two speeds a state moves at.
enum class Pace { Run, Walk };

inline std::string_view ClipOf(Pace gait) { return gait == Pace::Run ? "Run" : "Walk"; }

// What a state does to the velocity as it is entered.
enum class EntryVelocity { Keep, Settle, StandStill };

class StandardState : public FsmEnemyLogicBase {
 public:
  using FsmEnemyLogicBase::FsmEnemyLogicBase;

  // Keeps the body on the ground. When there is none it switches to the fall, and answers false.
  bool HoldGround();
  // The same without setting a floating body down.
  bool StayOnGround();
  void EnterBattleIdle(bool needWaitTime);
  void EnterPatrolIdle();
  // A foe of a fight that must end, under a hero on a perch near it, leaps up beside him. Answers whether it left.
  bool TryLeapOntoPerch();
  // Whether a chase may go on that way.
  bool HasWayOn(Vec2 direction) const;
  // The hero, for a walking foe of a fight that must end, wherever he is in its room: its fight knows where he is,
  // whether or not it senses him. Null for any other, and once he lies dead or is out of its room (lower than it can
  // come down, as on the floor under a tower's).
  ObjectBaseEntity* HeroOfItsFight() const;
  // Whether he stands so far under its feet that it must come down off its floor to fight him.
  bool StandsUnder(ObjectBaseEntity& hero) const;
  // The way off its floor down to his, along its right axis: toward him, or on where he is right under it, and else
  // back; 0 where neither way leads on.
  float WayDownTo(const ObjectBaseEntity& hero) const;

 protected:
  // A fall out of a patrol costs no hit points, and ends in the patrol.
  virtual bool IsPatrol() const { return false; }

  void Apply(EntryVelocity entry);
  float SpeedAt(Pace pace) const;
  // Stands on the ground or in a flier's place, and otherwise falls.
  void Rest();
};

}  // namespace qv
