// Saws that can be switched on and off: one that travels along a track, and a launcher of flying blades.
#pragma once

#include "engine/core/step_timer.h"
#include "game/combat/attack_items/fly_saw_pitfall_item.h"
#include "game/world/mechanisms/trap_courses.h"

namespace qv {

class IPitfallController {
 public:
  virtual bool Enable() const = 0;
  virtual void SetEnable(bool enable) = 0;

 protected:
  virtual ~IPitfallController() = default;
};

// It creeps out, rests, races back and rests again. The spikes on its blade do the damage.
class MoveSawItem : public Component, public IPitfallController, public TrapCourse {
 public:
  void Describe(Fields& fields) override;
  bool Enable() const override { return m_enable; }
  void SetEnable(bool enable) override;
  // Starts the cycle again with the rest at the start.
  void ResetData();

  // What is left of each stage of the cycle, and the whole of the two trips.
  float CurrentStartPoingtWaitTime = 0;
  float CurrentEndPoingtWaitTime = 0;
  float CurrentGoTime = 0;
  float CurrentBackTime = 0;
  float GoTime = 0;
  float BackTime = 0;
  // How far along the trip it is, from 0 to 1.
  float Percent = 0;

 private:
  void OnStarted() override;
  // Its track, as wide as its blade.
  std::optional<Rect> Course() const override;
  void OnDisabled() override { StopSound(); }
  void OnFixedStep() override { UpdateEvent(); }
  // One physics step of the spin and of the cycle.
  void UpdateEvent();
  void CountDown();
  void StopSound();

  Ref<SceneObject> m_tfSawMoveParent;
  Ref<SceneObject> m_tfSawRotateParent;
  Ref<SceneObject> m_goEffect;
  Ref<Collider> m_collider;
  Ref<SceneObject> m_tfEnd;  // the track starts at the saw's origin
  float m_startPointWaitTime = 0.5f;
  float m_endPointWaitTime = 0.5f;
  float m_goMoveSpeed = 3;
  float m_backMoveSpeed = 20;
  float m_rotateSpeed = 360;
  bool m_enable = true;
  // The steps of each stage, in their order.
  struct Stages {
    std::int64_t StartRest = 0, Go = 0, EndRest = 0, Back = 0;
    std::int64_t Arrival() const { return StartRest + Go; }
    std::int64_t Turn() const { return Arrival() + EndRest; }
    std::int64_t Home() const { return Turn() + Back; }
  };
  Stages m_stages;
  StepTimer m_cycleTime;  // since the rest at the start began
  int m_soundID = 0;
};

// It places a new blade as soon as the last has finished its flight.
class FlySawItem : public Component, public IPitfallController, public TrapCourse {
 public:
  void Describe(Fields& fields) override;
  bool Enable() const override { return m_enable; }
  void SetEnable(bool enable) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }
  // The blades' flight.
  std::optional<Rect> Course() const override;
  // Takes back a blade that waits for its launch; one in the air finishes its flight.
  void StartOrStopFly(bool value);
  Routine ExcuteLoopFly();
  void OnUnspawnCallBack(ItemBase& blade);

  Ref<SceneObject> m_tfStart;
  Ref<SceneObject> m_tfEnd;
  BattleAttackValueData m_values{
      .DamageValue = 1600, .SpasticityValue = 10, .BreakValue = 1000, .RepelValue = 10, .BattleAttackLevel = 1};
  float AttackDamageRatio = 1;
  float m_startWaitTime = 0.5f;
  bool m_enable = false;
  bool m_isWithStandable = true;
  bool m_reboundable = true;
  Ref<FlySawPitfallItem> m_flySawPitfall;  // until it goes back to its pool
  Ref<FlySawPitfallItem> m_waitingBlade;   // placed, and not launched yet
  RoutineSlot m_corFly;
  Subscriptions m_subscriptions;
};

}  // namespace qv
