// What befalls an enemy: a fall, a hit, a stun, death.
#pragma once

#include "engine/core/step_timer.h"
#include "game/enemies/standard/standard_state.h"

namespace qv {

// How far over a perch a leap goes before it comes down on it.
inline constexpr float kLeapClearance = 0.6f;

class FsmEnemyDropBase : public StandardState {
 public:
  struct Options {
    std::string_view Animation = "Idle";
    bool Hurts = true;  // whether a fall that began in battle costs hit points
  };

  FsmEnemyDropBase(EnemyBaseEntity& enemy, Options options);

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;
  // It has survived the fall.
  virtual void Land(const FsmEnemyDropBaseData& fall);

 private:
  Vec2 LeapVelocity(Vec2 feet) const;
  void Leap();

  bool m_hurts;
  Vec2 m_cachedStartPosition;
  // While it leaps: its speed across, and up, in units a step.
  std::optional<Vec2> m_leap;
};

// The flinch, the knock-down, and the stillness of an enemy in ice.
class FsmEnemyOnHitBase : public StandardState {
 public:
  struct Options {
    std::string_view Animation = "OnHit";
    EntryVelocity Entry = EntryVelocity::Settle;
  };

  FsmEnemyOnHitBase(EnemyBaseEntity& enemy, Options options);

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;

 private:
  EntryVelocity m_entry;
};

// The stun. It goes on through a fall.
class FsmEnemyVertigoBase : public StandardState {
 public:
  struct Options {
    std::string_view Animation = "Vertigo";
    bool Loops = true;
    EntryVelocity Entry = EntryVelocity::Settle;
    bool FallsHurt = true;
  };

  FsmEnemyVertigoBase(EnemyBaseEntity& enemy, Options options);

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;

 private:
  float Duration() const;

  Options m_options;
  Ref<ItemBase> m_starItem;
  std::optional<Vec2> m_cachedStartPosition;
};

// Lying dead, until it is revived or taken away. Ordinary enemies burst at once, and never get here.
class FsmEnemyDeadBase : public StandardState {
 public:
  struct Options {
    std::optional<float> HideCDTime = 3;  // seconds from the end of the clip; without it the body stays
  };

  FsmEnemyDeadBase(EnemyBaseEntity& enemy, Options options);

 protected:
  void OnEnter() override;
  void OnFixedUpdate(float step) override;
  void OnLeave(const FsmData& next) override;

 private:
  std::optional<float> m_hideCDTime;
  StepCountdown m_hideTime;
};

}  // namespace qv
