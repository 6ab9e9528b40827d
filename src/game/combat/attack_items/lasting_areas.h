// Death's ball and the whirlwinds. They hurt an opponent for every half second that it has spent inside.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/step_timer.h"
#include "game/combat/attack_items/attack_item.h"
#include "game/items/effects/spin.h"

namespace qv {

class LastingAreaItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  // The particles keep coming, and a whirlwind's spin keeps running, while this is set. Once it is cleared they play
  // out and the spin eases to a stop.
  void SetLoop(bool value);

 protected:
  void Begin(const BattleAttackData& attack);
  // It is harmless from the start of this.
  Routine DieDown();

  float m_delayHideTime = 0;  // its lifetime

 private:
  void OnTriggerStay(Collider& other) override;
  void OnUnspawn() override;
  virtual bool HurtsAtFirstTouch() const { return false; }

  // Active only while it is dangerous.
  Ref<SceneObject> m_goForce;
  // The picture and its light, which dwindle at the end.
  Ref<SceneObject> m_shape;
  // A whirlwind's turning visual; the ball has none.
  Ref<RotateControl> m_rotate;
  float m_attackCDTime = 0.5f;
  float m_delayUnspawnTime = 1;
  // Seconds since each was last hit. One that leaves keeps its count.
  OrderedMap<Ref<IBattleObject>, StepTimer> m_stayTriggerDatas;
};

// It drifts straight on, and stops in front of a wall.
class DeathBallItem : public LastingAreaItem {
 public:
  void SetData(Vec2 direction, const BattleAttackData& attack);

 private:
  // It passes through someone in less than the time between two hits.
  bool HurtsAtFirstTouch() const override { return true; }
  Routine Drift(Vec2 direction);
};

class DeathWhirlWindItem : public LastingAreaItem {
 public:
  void SetData(const BattleAttackData& attack);

 private:
  Routine Howl();
};

// The guardian carries it for as long as it spins.
class IceGuardianWhirlWindItem : public LastingAreaItem {
 public:
  void SetData(const BattleAttackData& attack, float buffDamageRatio);
  void DelayHide() { m_delayHide.Start(*this, DieDown()); }

 private:
  RoutineSlot m_delayHide;
};

}  // namespace qv
