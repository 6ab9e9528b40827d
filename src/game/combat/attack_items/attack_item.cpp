/*
 * Carries an attack on an item from Arm to Disarm. While armed, the item finds colliders by mask,
 * may ask each opponent whether the blow is accepted, and passes the hits to the attack data.
 * TurnBack lays a second record over the first, which changes the camp and the mask used from then
 * on. The owner may vanish before the item does, so its camp and position are noted on arming.
 */
#include "game/combat/attack_items/attack_item.h"

#include "engine/render/effects/particle_system.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

void AttackItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields("Body", m_body);
  fields("Collider", m_collider);
  fields("Effect", m_goEffect);
  fields("Attackable", m_cf2dAttackable);
  fields("Rebound", m_cf2dRebound);
  fields("Buff", m_buff);
}

void AttackItem::AttackSuccess(IBattleObject& victim, const OnHitData& hit) {
  if (IsArmed() && m_buff != DamageBuffType::Null) victim.AddDamageBuffStatus(m_buff, Owner(), m_buffDamageRatio);
}

void AttackItem::OnUnspawn() {
  Disarm();
  ShowEffectObject(false);
  ForgetOwner();
  m_camp = CampType::Null;
}

void AttackItem::Arm(const BattleAttackData& attack) {
  // A copy, so that DropOffDamage and the AttackerChild set below leave the caller's record alone.
  m_battleData = attack;
  m_battleData->AttackerChild = this;
  SetOwner(attack.AttackerOwner);
  SetEmitting(true);
  ShowEffectObject(true);

  const IBattleObject* owner = Owner();
  // Without an owner the item is still armed and shown, but camp and position keep their former
  // values.
  if (!owner) return;
  m_camp = owner->Camp();
  m_ownerPosition = owner->Self().Position();
}

void AttackItem::InheritFrom(const AttackItem& parent) {
  m_camp = parent.m_camp;
  CopyNotesOf(parent);
}

void AttackItem::Disarm() {
  m_battleData.reset();
  m_withstandBattleData.reset();
}

void AttackItem::TurnBack(IBattleObject& defender, int attackID) {
  // Starts from the original attack, so its damage, already dropped off or not, goes back with it.
  // The original stays in m_battleData.
  m_withstandBattleData = m_battleData;
  m_withstandBattleData->AttackID = attackID;
  m_withstandBattleData->AttackerOwner = &defender;
  m_withstandBattleData->ContinueDamage = false;
  m_camp = defender.Camp();
}

ColliderList AttackItem::Touching() const {
  return m_collider->Overlapping(IsTurnedBack() ? m_cf2dRebound : m_cf2dAttackable);
}

void AttackItem::Strike(const ColliderList& colliders) {
  if (!IsArmed() || colliders.empty()) return;
  BattleAttackData attack = CarriedAttack();
  // Clears an attacker whose object has since gone on to another use, so the hit is not credited
  // to the wrong one.
  if (!attack.AttackerOwner.IsSameUse()) attack.AttackerOwner = nullptr;
  attack.Strike(colliders);
}

bool AttackItem::Agrees(IBattleObject& victim, int attackID) {
  return victim.RequestAttack(*this, attackID, m_battleData->AttackProperty, m_battleData->BattleAttackLevel);
}

// Gathers what it touches over several physics steps, each collider once, and strikes the whole
// gathering at every step. One that has moved out of reach thus stays in, until it is gone or
// inactive.
Routine AttackItem::StrikeForAMoment(int checkColliderCount) {
  ColliderList gathered;
  for (int check = 0; check < checkColliderCount; ++check) {
    std::erase_if(gathered, [](const Ref<Collider>& collider) { return !collider || !collider->IsActive(); });
    for (const Ref<Collider>& collider : Touching()) {
      if (std::ranges::count(gathered, collider) == 0) gathered.push_back(collider);
    }
    Strike(gathered);
    co_await NextPhysicsStep();
  }
}

bool AttackItem::StrikeIfAgreed(HitRule rule) {
  const ColliderList touched = Touching();
  bool agreed = false;
  for (const Ref<Collider>& collider : touched) {
    // Asked for each collider, because a victim's answer or the strike may have disarmed the item
    // or turned it back.
    if (!IsArmed() || IsTurnedBack()) break;
    IBattleObject* victim = collider ? CombatantOf(*collider) : nullptr;
    if (!victim || victim->Camp() == Camp() || (rule.SkipsDead && victim->IsDeath())) continue;
    OnOpponentMet();
    if (!Agrees(*victim, rule.AsksWithId ? m_battleData->AttackID : 0)) continue;
    agreed = true;
    // Strikes everything touched, not just the victim who agreed.
    Strike(touched);
    if (rule.StopsAtFirst) break;
  }
  return agreed;
}

void AttackItem::DropOffDamage(float startRatio, float share) {
  if (!IsArmed() || m_battleData->OriginDamageValue <= 0) return;
  // Falls towards the ratio that leaves 1 point of damage. With an origin of 50 and a start of 1,
  // half the way gives 0.51, or 25.5 points, and the end gives 0.02, or 1 point.
  m_battleData->AttackDamageRatio = Lerp(startRatio, 1 / m_battleData->OriginDamageValue, Clamp01(share));
}

void AttackItem::Aim(Vec2 direction) {
  if (direction == Vec2(0, 0)) return;
  // Mirrors the item instead of turning it upside down: from rotation 0, a direction of (-1, 0)
  // sets turned and leaves the angle at 0.
  const bool turned = Dot(direction, Rotated(kRight, Object().Rotation())) < 0;
  Object().SetTurned(turned);
  Object().SetRotation(AngleOf(turned ? -direction : direction));
}

Vec2 AttackItem::OwnerPosition() {
  // Refreshed while the owner exists. Afterwards the last known position is returned.
  if (const IBattleObject* owner = Owner()) m_ownerPosition = owner->Self().Position();
  return m_ownerPosition;
}

void AttackItem::ShowEffectObject(bool show) {
  if (m_goEffect) m_goEffect->SetActive(show);
}

void AttackItem::SetEmitting(bool emitting) {
  if (!m_goEffect) return;
  for (ParticleSystem* particles : m_goEffect->FindAllInChildren<ParticleSystem>()) particles->Emission = emitting;
}

LayerMask AttackItem::GroundMask() { return MyGameEntry::MyGameSceneSetting->AllGroundLayerMask; }

}  // namespace qv
