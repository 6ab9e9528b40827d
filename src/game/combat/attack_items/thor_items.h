// Thor's thrown hammer, and the lightning that he sends along the floor.
#pragma once

#include "game/combat/attack_items/attack_item.h"

namespace qv {

// It flies out, brakes and comes home, and hurts on both legs. On the way out a timed guard sends it into its thrower.
// Either way it ends with a ThorHammerBackSuccessEventArgs, unless something else returns it to its pool.
class ThorHammerItem : public AttackItem {
 public:
  void SetData(float flyTime, float breakTime, float backSpeed, Vec2 velocity, const BattleAttackData& attack);

  bool Reboundable(IBattleObject& victim, int attackID) override { return m_reboundable; }
  void Rebound(IBattleObject& defender, int attackID) override;
  // Each stops the running flight and, when `value`, starts its own.
  void StartOrStopFly(bool value, float flyTime, float breakTime, float backSpeed);
  void StartOrStopRebound(bool value);

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine ExcuteFly(float flyTime, float breakTime, float backSpeed);
  Routine ExcuteRebound();
  Vec2 ThrowersHand();
  void Arrive();

  bool m_reboundable = true;
  RoutineSlot m_flight;
};

// One strike. It raises the next a unit further on, or at the foot of a wall short of that, unless the wall or a gap
// comes first.
class ThorLightningItem : public AttackItem {
 public:
  void Describe(Fields& fields) override;
  // `index` is its place in the chain, from 0. Place it half a unit above the floor.
  void SetData(float delayHideTime, const BattleAttackData& attack, int index, Vec2 direction, float buffDamageRatio);

  Vec2 GetAttackDirection(IBattleObject& victim, int attackID) override { return -WayTo(victim); }
  // Where the strike after one that stands at `from` stands, `step` on along the floor, upright as `frame` is, or at
  // the foot of a wall short of that: nothing at a wall or over a gap. It keeps so low that it runs on under a deck
  // that a hero stands under.
  static std::optional<Vec2> PlaceAhead(Vec2 from, Vec2 step, const SceneObject& frame);
  // Each stops its routine and, when `value`, starts it anew: the chain and the end, or the damage checks.
  void StartOrStopDelayHide(bool value, float delayHideTime);
  void StartOrStopLightningDamage(bool value);

 private:
  void OnUnspawn() override;
  Routine ExcuteDelayHide(float delayHideTime);
  Routine ExcuteLightningDamage();
  void RenewChainID(int attackID);

  int m_maxCount = 10;
  int m_checkColliderCount = 5;  // steps of damage checks
  int m_waitFragmentNext = 3;    // steps before the next strike
  int m_index = 0;
  Vec2 m_direction;
  RoutineSlot m_corDelayUnspawn;
  RoutineSlot m_corExplosion;
  // The strike before it, which may still be hurting, and then does so under the newest id.
  Ref<ThorLightningItem> m_previous;
  // A chain cracks with one voice, passed from strike to strike, or five Thors would fill every voice there is.
  int m_crackID = 0;
};

}  // namespace qv
