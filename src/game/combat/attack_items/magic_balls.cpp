/*
 * Launches thrown balls, turns them back and ends them. SetData arms the ball, starts its life
 * timer and pushes it off. Rebound marks it as turned back, restarts the timer with the delay that
 * SetData stored, and leaves the way back to the subclass. A burst on contact and the end of the
 * timer both go through the virtual End, so a subclass changes the ending in one place.
 */
#include "game/combat/attack_items/magic_balls.h"

#include "game/characters/base/object_base_entity.h"
#include "game/items/effects/timed_effect_item.h"

namespace qv {
namespace {

constexpr float kExplosionSeconds = 2;

}  // namespace

void ReboundOnceItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Force", m_force);
}

void ReboundOnceItem::Push(Vec2 direction, float force) {
  // The old velocity goes first, or a returned ball would carry its former flight into the new
  // one.
  m_body->Velocity = {0, 0};
  m_body->AddForce(Normalized(direction) * force);
  Aim(direction);
}

void MagicBallItem::SetData(const BattleAttackData& attack, Vec2 direction, float delayTime) {
  Arm(attack);
  const auto* caster = dynamic_cast<const ObjectBaseEntity*>(Owner());
  if (caster && m_buff != DamageBuffType::Null) m_buffDamageRatio = caster->BuffDamageRatios().Of(m_buff);
  m_delayHideTime = delayTime;
  StartOrStopDelayHide(true, delayTime);
  Push(direction, m_force);
}

void MagicBallItem::Rebound(IBattleObject& defender, int attackID) {
  if (!IsArmed()) return;
  TurnBack(defender, attackID);
  StartOrStopDelayHide(true, m_delayHideTime);
  PushBack(defender);
}

void MagicBallItem::StartOrStopDelayHide(bool value, float delayTime) {
  m_life.StartOrStop(*this, value, ExcuteDelayUnspawn(delayTime));
}

Routine MagicBallItem::ExcuteDelayUnspawn(float delayTime) {
  co_await Seconds(delayTime);
  End();
}

void BurstingBallItem::OnTriggerEnter(Collider& other) {
  if (!IsArmed()) return;
  if (IsTurnedBack()) {
    if (const ColliderList touched = Touching(); !touched.empty()) {
      Strike(touched);
      return End();
    }
  } else if (StrikeIfAgreed({.SkipsDead = false, .StopsAtFirst = false})) {
    return End();
  }
  if (GroundMask().Contains(other.Layer())) End();
}

void BurstingBallItem::End() {
  // A ball already back in its pool must not show a burst.
  if (IsSpawned()) ShowExplosion();
  Unspawn();
}

void SnowGirlBallItem::ShowExplosion() const { ShowEffect<SnowGirlBallExplosionItem>({Position()}, kExplosionSeconds); }

void RobotWhiteBallItem::ShowExplosion() const {
  ShowEffect<RobotWhiteBallExplosionItem>({Position()}, kExplosionSeconds);
}

}  // namespace qv
