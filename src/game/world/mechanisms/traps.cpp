/*
 * Turns contact with a trap's area into timed hits. The listener reports touches to AreaTrap,
 * which checks arming, layer, sparing and period before it builds an attack and strikes with it.
 * The derived traps supply the attack's id and type, may hold the trap unarmed, and answer a
 * successful hit with a sound or a status. The same trigger areas, joined into one rectangle, are
 * the course that others keep out of.
 */
#include "game/world/mechanisms/traps.h"

#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_attack_data.h"
#include "game/combat/battle_component.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr SoundCue kStabSound{.Path = "Sounds/Hits/PitfallDamage.mp3", .StartTime = 0.05f, .SpatialBlend = 1};
constexpr SoundCue kCurrentSound{.Path = "Sounds/Attacks/Function/Electric.mp3", .StartTime = 0.06f, .SpatialBlend = 1};

}  // namespace

void DescribeTrapValues(Fields& fields, BattleAttackValueData& values) {
  fields("DamageValue", values.DamageValue);
  fields("SpasticityValue", values.SpasticityValue);
  fields("BreakValue", values.BreakValue);
  fields("VertigoValue", values.VertigoValue);
  fields("RepelValue", values.RepelValue);
  fields("RepelDirection", values.RepelDirection);
  fields("CriticalProbability", values.CriticalProbability);
  fields("BattleAttackLevel", values.BattleAttackLevel);
}

void AreaTrap::Describe(Fields& fields) {
  fields("Area", m_cl);
  fields("Layers", m_mask);
  fields("Prop", m_prop);
  fields("Camp", m_camp);
  fields("DamageCDTime", DamageCDTime);
  fields("AttackDamageRatio", AttackDamageRatio);
  fields("BattleAttackValue", m_battleAttackValue);
  DescribeTrapValues(fields, m_values);
}

// Entering and staying share one handler, because a victim who was spared or still within his
// period on entry has to be tried again while he stays.
void AreaTrap::OnCreated() {
  m_cl->DOnTriggerEnter2D = {this, &AreaTrap::OnTouch};
  m_cl->DOnTriggerStay2D = {this, &AreaTrap::OnTouch};
  m_cl->DOnTriggerExit2D = {this, &AreaTrap::OnLeave};
}

// The colliders are looked up once and kept, but their bounds are read at each call, so a moving
// trigger is followed. A trap without triggers yields no course and so meets no area.
std::optional<Rect> AreaTrap::Course() const {
  if (!Object().IsActiveInHierarchy()) return std::nullopt;
  if (!m_triggers) {
    m_triggers.emplace();
    for (Collider* collider : Object().FindAllInChildren<Collider>()) {
      if (collider->IsTrigger()) m_triggers->emplace_back(collider);
    }
  }
  std::optional<Rect> area;
  for (const Ref<Collider>& collider : *m_triggers) {
    if (!collider) continue;
    const Rect bounds = collider->Bounds();
    Extend(area, bounds);
  }
  return area;
}

void AreaTrap::OnTouch(Collider& other) {
  auto* victim = other.Object().Find<IBattleObject>();
  if (!victim || !IsArmed() || !m_mask.Contains(other.Layer())) return;
  // One who has just been struck by a trap is not touched until he can get out; then it is a first touch.
  if (MyGameEntry::MyBattle->IsSparedByTraps(*victim)) return;
  // The first touch hurts at once; then every period, counted in whole steps.
  const auto [lastHit, isFirstTouch] = StayTriggerDict.try_emplace(victim, Clock::StepCount());
  // An entry already in the map keeps its old step, so with the default 0.5 a victim who stays is
  // passed over until half a second's worth of steps has gone by since his last hit.
  if (!isFirstTouch && !Clock::HasReachedSince(lastHit->second, DamageCDTime)) return;
  lastHit->second = Clock::StepCount();
  // The sparing is kept by the battle component and not by this trap, so it holds off other area
  // traps as well.
  MyGameEntry::MyBattle->SpareFromTraps(*victim, DamageCDTime);
  Hit(other, *victim);
}

// Forgetting the victim makes his next entry a first touch. An object that is no battle object
// gives null, which OnTouch never enters, so nothing is erased.
void AreaTrap::OnLeave(Collider& other) { StayTriggerDict.erase(other.Object().Find<IBattleObject>()); }

void AreaTrap::Hit(Collider& collider, IBattleObject& victim) {
  BattleAttackData attack = BattleAttackData{.AttackID = NextAttackID(),
                                             .AttackProperty = AttackPropertyType::IgnoreVisableWithDodgeAttack,
                                             .AttackerChild = this,
                                             .AttackerOwner = this,
                                             .AttackDamageRatio = AttackDamageRatio,
                                             .AttackType = AttackType()}
                                .WithOrigin(m_values);
  const auto* character = dynamic_cast<const ObjectBaseEntity*>(&victim);
  // Both tests are needed: something in the hero's camp that is no character has no health to take
  // a share of and keeps the fixed damage. A share of 0.1 with an HpValue of 2000 makes 200. It is
  // set after WithOrigin so that the values loaded there do not replace it.
  if (character && victim.Camp() == CampType::Hero) {
    attack.OriginDamageValue = MyGameEntry::MyDataTable->GetPitfallDamagePercent(m_prop) * character->HpValue();
  }
  const Ref<Collider> struck[] = {&collider};
  attack.Strike(struck);
}

void PitfallSpineFunction::Describe(Fields& fields) {
  AreaTrap::Describe(fields);
  fields("IsWithStandable", IsWithStandable);
}

// All spikes share an id, so that two strips side by side hurt no more than one.
int PitfallSpineFunction::NextAttackID() const { return MyGameEntry::MyBattle->PitfallAttackID(DamageCDTime); }

void PitfallSpineFunction::AttackSuccess(IBattleObject& victim, const OnHitData& hit) { kStabSound.Play(Position()); }

void PoleItem::Describe(Fields& fields) {
  AreaTrap::Describe(fields);
  fields("Effect", m_goEffect);
  fields("DelayTime", m_delayTime);
  fields("ShowTime", m_showTime);
  fields("HideTime", m_hideTime);
  fields("Armed", m_armed);
}

int PoleItem::NextAttackID() const { return MyGameEntry::MyBattle->AttackID(); }

void PoleItem::AttackSuccess(IBattleObject& victim, const OnHitData& hit) {
  victim.AddDamageBuffStatus(DamageBuffType::Electric, Owner(), 1);
}

// The loop has no end of its own; the slot that holds it does the stopping. With the default times
// the current is on for 1 second and off for 0.5, a round of 1.5 seconds. It is switched off first
// so that the delay passes without current, however the scene was set up.
Routine PoleItem::Cycle() {
  SetCurrent(false);
  co_await Seconds(m_delayTime);
  while (true) {
    kCurrentSound.Play(Position());
    SetCurrent(true);
    co_await Seconds(m_showTime);
    SetCurrent(false);
    co_await Seconds(m_hideTime);
  }
}

// The area goes on and off even on an unarmed pole; there IsArmed turns the touches away.
void PoleItem::SetCurrent(bool on) {
  m_cl->Object().SetActive(on);
  m_goEffect->SetActive(on);
}

}  // namespace qv
