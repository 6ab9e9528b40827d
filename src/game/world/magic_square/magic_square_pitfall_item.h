// Spikes that wait, rise a little in warning, strike and sink again, over and over while they are switched on.
// The magic-square rooms arm one group of them for each direction, and the channel between rooms has its own.
#pragma once

#include <vector>

#include "engine/core/step_timer.h"
#include "game/combat/battle_object.h"
#include "game/world/mechanisms/saws.h"

namespace qv {

class BoxCollider;
class PitfallSpineFunction;

class MagicSquarePitfallItem : public Component, public IPitfallController, public IDamageProp {
 public:
  void Describe(Fields& fields) override;

  bool Enable() const override { return m_enable; }
  // Switching off also starts the rhythm anew.
  void SetEnable(bool enable) override;
  DmagePropType Prop() const override { return m_prop; }
  void ResetData();

  float MoveDampValue = 0.2f;  // of the way left, per frame at 60 a second
  float OriginWaitTime = 0;    // before the first cycle only
  float WaitTime = 1;
  float ReadyTime = 1;
  float AttackTime = 0.2f;
  // The running countdowns of the phases, in this order, in whole steps.
  StepCountdown CurrentOriginWaitTime, CurrentWaitTime, CurrentReadyTime, CurrentAttackTime;

 private:
  void OnStarted() override;
  void OnFixedStep() override;
  void StartCycle();
  void RunPhases();
  void MoveBlade(float step);
  void MoveTowards(Vec2 target, float step);
  void SetArmed(bool armed);

  Ref<SceneObject> m_tfPitfall;
  Ref<BoxCollider> m_boxColliderPitfall;
  Vec2 m_waitPosition;
  Vec2 m_readyPosition;
  Vec2 m_attackPosition;
  std::vector<Ref<PitfallSpineFunction>> m_pitfalls;
  bool m_enable = true;
  DmagePropType m_prop = DmagePropType::MoveSpine;
};

}  // namespace qv
