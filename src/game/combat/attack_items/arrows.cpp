/*
 * Flies arrows in two phases driven by one routine: level speed without gravity for m_flyTime,
 * then a fall under Gravity for m_dropTime while the damage shrinks, and then the arrow unspawns.
 * The two kinds share Shoot and Fly, and differ in what a touch does.
 */
#include "game/combat/attack_items/arrows.h"

#include "game/services/tween.h"

namespace qv {

void ArrowItemBase::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Gravity", Gravity);
  fields("Shaft", m_shaft);
}

void ArrowItemBase::OnUnspawn() {
  AttackItem::OnUnspawn();
  // Stops the flight routine too, which would otherwise go on to read the battle data just
  // dropped.
  Halt();
  m_collider->SetEnabled(false);
  m_shaft->SetEnabled(false);
}

void ArrowItemBase::Shoot(float flyTime, float dropTime, Vec2 velocity, const BattleAttackData& attack) {
  Arm(attack);
  m_flyTime = flyTime;
  m_dropTime = dropTime;
  m_collider->SetEnabled(true);
  m_shaft->SetEnabled(true);
  Fly(velocity);
}

void ArrowItemBase::Fly(Vec2 velocity) {
  m_body->Velocity = velocity;
  m_body->GravityScale = 0;
  Aim(velocity);
  // A rebound comes through here as well, so the sent-back arrow gets its full flight and drop
  // times again.
  m_flight.Start(*this, ExcuteFlyAndDrop());
}

void ArrowItemBase::Halt() {
  m_flight.Stop();
  m_body->Velocity = {0, 0};
  m_body->GravityScale = 0;
}

void ArrowItemBase::OnFixedStep() {
  // Tilts the arrow along its curve as it falls.
  if (IsArmed() && !IsTurnedBack()) Aim(m_body->Velocity);
}

Routine ArrowItemBase::ExcuteFlyAndDrop() {
  co_await PhysicsSeconds(m_flyTime);
  m_body->GravityScale = Gravity;
  // Taken once, so each tween step works from the same start and not from an already lowered
  // ratio.
  const float startRatio = m_battleData->AttackDamageRatio;
  co_await Tween(m_dropTime, [this, startRatio](float done) { DropOffDamage(startRatio, done); });
  Unspawn();
}

void ArrowItem::SetData(float flyTime, float dropTime, Vec2 velocity, const BattleAttackData& attack) {
  Shoot(flyTime, dropTime, velocity, attack);
  // Strikes an opponent already within reach at the shot, while ground touched at that moment does
  // not stop the arrow.
  CheckTrigger(false);
}

void ArrowItem::CheckTrigger(bool checkAllGround) {
  constexpr float kStuckSeconds = 1;
  if (!IsArmed()) return;
  if (StrikeIfAgreed({.AsksWithId = false})) return Unspawn();
  // Asked again, as the strike attempt may have disarmed the arrow.
  if (IsArmed() && checkAllGround && TouchesGround()) {
    Halt();
    StartRoutine(UnspawnAfter(kStuckSeconds));
  }
}

void GirlArcherArrowItem::SetData(float flyTime, float dropTime, Vec2 velocity, float reboundForce,
                                  const BattleAttackData& attack) {
  m_reboundForce = reboundForce;
  Shoot(flyTime, dropTime, velocity, attack);
}

void GirlArcherArrowItem::Rebound(IBattleObject& defender, int attackID) {
  if (!IsArmed()) return;
  TurnBack(defender, attackID);
  Fly(Normalized(defender.Forward()) * m_reboundForce);
}

void GirlArcherArrowItem::OnTriggerEnter(Collider& other) {
  if (!IsArmed()) return;
  if (IsTurnedBack()) {
    // A sent-back arrow strikes without asking for agreement, and flies on until it meets ground
    // or its time ends.
    Strike(Touching());
  } else if (StrikeIfAgreed({.StopsAtFirst = false})) {
    return Unspawn();
  }
  if (TouchesGround()) Unspawn();
}

}  // namespace qv
