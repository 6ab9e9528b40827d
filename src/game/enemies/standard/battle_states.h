// An enemy between its attacks: it faces the hero and picks the next one, or gives chase.
#pragma once

#include "engine/core/step_timer.h"
#include "game/enemies/standard/standard_state.h"

namespace qv {

class FsmEnemyBattleIdleBase : public StandardState {
 public:
  struct Options {
    std::string_view Animation = "Idle";
    EntryVelocity Entry = EntryVelocity::Settle;
    bool Passive = false;        // it only waits to go back to its patrol
    bool WholeDistance = false;  // an attack's reach counts the difference in height too
  };

  FsmEnemyBattleIdleBase(EnemyBaseEntity& enemy, Options options);

  // The survey as its choice of an attack measures it. A chase stops by the same measure, or the two would hand the
  // enemy back and forth at every step where one finds an attack in reach and the other none.
  TargetSurvey Measured(const ObjectBaseEntity& hero, const TargetSurvey& survey) const;

  // The pause of this visit before its next attack, and how much longer it waits for somebody to fight.
  float CurrentWaitAttackCDTime = 0;
  StepCountdown CurrentWaitPatrollCDTime;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

  // The stages of a step, for a kind to add to. Those that answer tell whether they left the state.
  virtual bool CanFight(const ObjectBaseEntity* hero) const { return Enemy().AttackableTarget(hero); }
  virtual bool TryAttack(ObjectBaseEntity& hero, const TargetSurvey& survey);
  // Runs facing the hero, when no attack suits.
  virtual bool TryChase(ObjectBaseEntity& hero, const TargetSurvey& survey);
  // Runs while there is nobody to fight.
  virtual void WaitForTarget(float step);
  virtual void GiveUp() { EnterPatrolIdle(); }
  // Answers whether a fight that must end holds it to the hero, and so it does not give him up.
  bool GoAfterHero();

 private:
  Options m_options;
};

// Goes for the hero, and hands over to the battle idle as soon as there is something to do there.
class TrackMove : public StandardState {
 public:
  struct Options {
    std::string_view Animation;  // "Run" or "Walk" by default, like the speed
    std::optional<Pace> Speed;
    EntryVelocity Entry = EntryVelocity::Keep;
    bool LosesByDistanceAlone = false;  // however far above or below the hero is
    bool Relentless = false;            // it stops only when it is near and has an attack ready, not for either
    EventTable Events;
  };

  // The side on which the hero lies along the enemy's right axis: 1, -1, or 0 before the first step.
  float HorizontalValue = 0;
  // The way it runs, which is that side.
  float EnemyDirectionValue = 0;

  // Whether it keeps the hero in sight, without which it gives the chase up.
  bool Sees(const ObjectBaseEntity& hero) const;

 protected:
  TrackMove(EnemyBaseEntity& enemy, Options options, Pace gait);

  void OnEnter() override;
  void OnFixedUpdate(float step) override;

 private:
  bool HasArrived(const ObjectBaseEntity& hero) const;
  void GoDownTo(const ObjectBaseEntity& hero);

  Pace m_pace;
  EntryVelocity m_entry;
  bool m_losesByDistanceAlone;
  bool m_relentless;
  // Off its floor, down to the hero's, along its right axis; 0 until it sets off that way.
  float m_wayDown = 0;
  bool m_hasTurned = false;
};

class FsmEnemyTrackRunBase : public TrackMove {
 public:
  FsmEnemyTrackRunBase(EnemyBaseEntity& enemy, Options options) : TrackMove(enemy, std::move(options), Pace::Run) {}
};

class FsmEnemyTrackWalkBase : public TrackMove {
 public:
  FsmEnemyTrackWalkBase(EnemyBaseEntity& enemy, Options options) : TrackMove(enemy, std::move(options), Pace::Walk) {}
};

// A move that is no attack: its clip plays once, and the fight goes on without a pause.
class BattleManoeuvre : public StandardState {
 public:
  struct Options {
    EventTable Events;
  };

 protected:
  using StandardState::StandardState;

  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;
};

class FsmEnemyDefendBase : public BattleManoeuvre {
 public:
  FsmEnemyDefendBase(EnemyBaseEntity& enemy, Options options)
      : BattleManoeuvre(enemy, "Defend", std::move(options.Events)) {}
};

class FsmEnemyMoveBackBase : public BattleManoeuvre {
 public:
  FsmEnemyMoveBackBase(EnemyBaseEntity& enemy, Options options)
      : BattleManoeuvre(enemy, "MoveBack", std::move(options.Events)) {}
};

}  // namespace qv
