// The balls that casters throw. Each is pushed once, lives for a set time, and can be turned back once.
#pragma once

#include "game/combat/attack_items/attack_item.h"

namespace qv {

// Something that a timed guard can turn back once.
class ReboundOnceItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  bool Reboundable(IBattleObject& victim, int attackID) override {
    return IsArmed() && (!IsTurnedBack() || attackID == m_battleData->AttackID);
  }

 protected:
  static constexpr float kReturnForce = 1000;

  // Stops it, and sends it off that way.
  void Push(Vec2 direction, float force);
  Vec2 WayToCaster() { return OwnerPosition() - Position(); }

  float m_force = 0;
};

class MagicBallItem : public ReboundOnceItem {
 public:
  void SetData(const BattleAttackData& attack, Vec2 direction, float delayTime);
  void Rebound(IBattleObject& defender, int attackID) override;

 protected:
  virtual void PushBack(IBattleObject& defender) = 0;
  virtual void End() { Unspawn(); }

 private:
  // Stops the running life; when `value`, the ball ends after `delayTime` seconds.
  void StartOrStopDelayHide(bool value, float delayTime);
  Routine ExcuteDelayUnspawn(float delayTime);

  float m_delayHideTime = 0;
  RoutineSlot m_life;
};

// It bursts on its first hit, on a wall, or when its time is up.
class BurstingBallItem : public MagicBallItem {
  void OnTriggerEnter(Collider& other) override;
  void PushBack(IBattleObject& defender) override { Push(defender.Forward(), m_force); }
  void End() override;
  virtual void ShowExplosion() const = 0;
};

class SnowGirlBallItem : public BurstingBallItem {
  void ShowExplosion() const override;
};

class RobotWhiteBallItem : public BurstingBallItem {
  void ShowExplosion() const override;
};

// It passes through victims and walls.
class GoblinBallItem : public MagicBallItem {
  void OnTriggerEnter(Collider& other) override { Strike(Touching()); }
  void PushBack(IBattleObject& defender) override { Push(WayToCaster(), kReturnForce); }
};

class GoblinMageBallItem : public GoblinBallItem {};
class GoblinVenomBallItem : public GoblinBallItem {};

}  // namespace qv
