// An attack that leaps. Its clip throws the body up ("JumpStart", whose value is 50 times the speed), carries it
// forward while it is up ("MoveForward_X") and ends the leap ("JumpEnd"); the state lasts until the body is down.
#pragma once

#include "game/enemies/standard/attack_state.h"
#include "game/enemies/standard/event_actions.h"

namespace qv {

// The ribbon that a leaper draws behind it.
inline constexpr Act::TrailLook kLeapTrail{
    .Start = {1, 0, 0, 200 / 255.f}, .End = {1, 1, 1, 50 / 255.f}, .FadeSeconds = 0.3f};

class FsmEnemyLeapAttackBase : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 protected:
  enum class Phase { Crouching, Leaping, Landing };

  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnAnimationEventCallBack(std::string_view key, float value) override;

  // Body widths ahead in which an opponent holds it back; 0 does not ask.
  virtual float OpponentWidths() const { return 0; }
  // Whether a body that is up without having leapt falls as it would from a fight.
  virtual bool FallsUnlessLeaping() const { return false; }
  // It is on the ground again after the leap.
  virtual void OnLanded() {}

 private:
  // Forward only where the floor two widths on is no more than a little below the take-off. Over a gap there is none.
  bool IsSafeAhead() const;

  Phase m_phase = Phase::Crouching;
  bool m_landed = false;
  Vec2 m_cachedPosition;
};

// It holds back from an opponent within a body width, and one that is up without having leapt falls out of the attack.
class FsmEnemyGuardedLeapBase : public FsmEnemyLeapAttackBase {
 public:
  using FsmEnemyLeapAttackBase::FsmEnemyLeapAttackBase;

 protected:
  float OpponentWidths() const override { return 1; }
  bool FallsUnlessLeaping() const override { return true; }
};

}  // namespace qv
