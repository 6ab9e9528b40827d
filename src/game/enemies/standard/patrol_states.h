// An enemy that has not noticed the hero stands, fidgets, and paces between the ends of its floor.
#pragma once

#include "game/enemies/standard/standard_state.h"

namespace qv {

// Where a hero that it could attack must be for a patrol to notice. The range is EnemyVisibleDistance.
enum class Notice { AheadInRange, InRange, Ahead, Anywhere, Never };

class PatrolState : public StandardState {
 public:
  PatrolState(EnemyBaseEntity& enemy, std::string_view animation, Notice notices, bool flinches,
              EventTable events = {});

 protected:
  bool IsPatrol() const final { return true; }
  // Answers whether it left the patrol.
  virtual bool TryNotice();
  // Sets off in one of the kind's patrol moves, backwards if there is room. Without room or a move it stays.
  void TurnOrGo();

 private:
  Notice m_notices;
};

// Waits, and does nothing at all while it is far from the camera.
class FsmEnemyPatrolIdleBase : public PatrolState {
 public:
  struct Options {
    std::string_view Animation = "Idle";
    Notice Notices = Notice::AheadInRange;
    bool Fidgets = false;  // every other wait ends in the fidget
    bool Flinches = true;
  };

  FsmEnemyPatrolIdleBase(EnemyBaseEntity& enemy, Options options);

  float MinWaitCDTime = 0.5f;
  float MaxWaitCDtime = 2;

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

 private:
  bool m_fidgets;
  float m_waitTime = 0;
};

// The fidget.
class FsmEnemyPatrolIdleActionBase : public PatrolState {
 public:
  struct Options {
    std::string_view Animation = "IdleAction";
    Notice Notices = Notice::Ahead;
    bool MovesOn = false;  // it takes the place of the wait: it rests off camera, and ends in a patrol move
    bool Flinches = true;
  };

  FsmEnemyPatrolIdleActionBase(EnemyBaseEntity& enemy, Options options);

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;

 private:
  bool m_movesOn;
};

// Goes straight on until a wall or an edge. Of a kind's patrol moves each is as likely as the other.
class PatrolMove : public PatrolState {
 public:
  struct Options {
    std::string_view Animation;  // "Run" or "Walk" by default, like the speed
    std::optional<Pace> Speed;
    Notice Notices = Notice::Ahead;
    bool FidgetsAtEdge = false;  // every other time
    bool StartsAtFullSpeed = false;
    bool Flinches = true;
    EventTable Events;
  };

 protected:
  PatrolMove(EnemyBaseEntity& enemy, Options options, Pace gait);

  void OnEnter() override;
  void OnFixedUpdate(float step) override;

 private:
  void StopAtEdge();
  void Advance() { Walk(Enemy().BodyDirection() * SpeedAt(m_pace)); }

  Pace m_pace;
  bool m_fidgetsAtEdge;
  bool m_startsAtFullSpeed;
};

class FsmEnemyPatrolRunBase : public PatrolMove {
 public:
  FsmEnemyPatrolRunBase(EnemyBaseEntity& enemy, Options options) : PatrolMove(enemy, std::move(options), Pace::Run) {}
};

class FsmEnemyPatrolWalkBase : public PatrolMove {
 public:
  FsmEnemyPatrolWalkBase(EnemyBaseEntity& enemy, Options options) : PatrolMove(enemy, std::move(options), Pace::Walk) {}
};

}  // namespace qv
