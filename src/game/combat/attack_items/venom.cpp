/*
 * Flies a blob that does no harm by itself and replaces it with a burst that does. Contact and the
 * running out of time both lead to ExcuteExplosion, which disarms the blob, so it bursts at most
 * once in a flight. The burst is a separate item with its own attack id, and it takes over the
 * blob's attack data and buff ratio.
 */
#include "game/combat/attack_items/venom.h"

#include "game/combat/battle_component.h"
#include "game/services/sound_cue.h"

namespace qv {

void KingCobraVenomItem::SetData(const BattleAttackData& attack, Vec2 direction, float delayTime,
                                 float buffDamageRatio) {
  Arm(attack);
  m_buffDamageRatio = buffDamageRatio;
  // A rebound and a splat both set the gravity to 0, so a blob used again needs it back to fly in
  // an arc.
  m_body->GravityScale = 1;
  StartOrStopDelayHide(true, delayTime, /*explosion=*/true);
  Push(direction, m_force);
}

void KingCobraVenomItem::Rebound(IBattleObject& defender, int attackID) {
  if (!IsArmed()) return;
  TurnBack(defender, attackID);
  // Without gravity the push carries it straight to the caster. The timer is not restarted, so it
  // has only the rest of its first delay to get there.
  m_body->GravityScale = 0;
  Push(WayToCaster(), kReturnForce);
}

void KingCobraVenomItem::OnTriggerEnter(Collider& other) {
  constexpr float kSplatSeconds = 0.2f;
  // Being asked can send the blob back to its pool, so that is checked again.
  if (!IsArmed() || !IsStoppedBy(other) || !IsArmed()) return;
  m_body->Velocity = {0, 0};
  m_body->GravityScale = 0;
  // This replaces the timed end. The blob stays where it stopped for 0.2 seconds and then goes
  // without bursting again.
  StartOrStopDelayHide(true, kSplatSeconds, /*explosion=*/false);
  ExcuteExplosion(CarriedAttack());
}

bool KingCobraVenomItem::IsStoppedBy(Collider& other) {
  if (GroundMask().Contains(other.Layer())) return true;
  IBattleObject* touched = CombatantOf(other);
  if (!touched) return false;
  const bool isExposed = !touched->IsDeath() && touched->BattleProperty != BattlePropertyType::DodgeAttack;
  // Once turned back, it is stopped by its caster even if he is dead or dodging, but by others
  // only if they are exposed and of the enemy camp.
  if (IsTurnedBack()) return touched == Owner() || (isExposed && touched->Camp() == CampType::Enemy);
  return isExposed && touched->Camp() != Camp() && Agrees(*touched, m_battleData->AttackID);
}

// The attack is taken by value, so the new id and the cleared flag stay out of the blob's own
// data.
void KingCobraVenomItem::ExcuteExplosion(BattleAttackData attack) {
  constexpr float kBurstSeconds = 1;
  Disarm();
  attack.AttackID = MyGameEntry::MyBattle->AttackID();
  attack.ContinueDamage = false;
  if (auto* burst = MyGameEntry::MyItemObjectPool->CreateKingCobraVenomExplosionItem({Position()})) {
    burst->SetData(*this, attack, kBurstSeconds, m_buffDamageRatio);
  }
}

void KingCobraVenomItem::StartOrStopDelayHide(bool value, float delayTime, bool explosion) {
  m_corDelayUnspawn.Stop();
  if (value) m_corDelayUnspawn.Start(*this, ExcuteDelayHide(delayTime, explosion));
}

// A blob that was turned back and has missed bursts as the cobra's.
Routine KingCobraVenomItem::ExcuteDelayHide(float delayTime, bool explosion) {
  co_await Seconds(delayTime);
  if (explosion && IsArmed()) ExcuteExplosion(*m_battleData);
  Unspawn();
}

void KingCobraVenomExplosionItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("CheckColliderCount", m_checkColliderCount);
}

void KingCobraVenomExplosionItem::SetData(const AttackItem& blob, const BattleAttackData& attack, float delayTime,
                                          float buffDamageRatio) {
  constexpr SoundCue kSound{
      .Path = "Sounds/Attacks/Enemy/KingCobra/Explosion.mp3", .StartTime = 0.1f, .SpatialBlend = 1};
  InheritFrom(blob);
  Arm(attack);
  m_buffDamageRatio = buffDamageRatio;
  kSound.Play(Position());
  StartOrStopDelayHide(true, delayTime);
  // The damage checks last only a few steps, while the item itself stays until delayTime has
  // passed.
  StartOrStopExplosion(true);
}

void KingCobraVenomExplosionItem::StartOrStopDelayHide(bool value, float delayTime) {
  m_corDelayUnspawn.Stop();
  if (value) m_corDelayUnspawn.Start(*this, UnspawnAfter(delayTime));
}

void KingCobraVenomExplosionItem::StartOrStopExplosion(bool value) {
  m_corExplosion.Stop();
  if (value) m_corExplosion.Start(*this, ExcuteExplosion());
}

Routine KingCobraVenomExplosionItem::ExcuteExplosion() { co_await StrikeForAMoment(m_checkColliderCount); }

}  // namespace qv
