/*
 * A looping routine switches the beam on and off through ShowOrHide, and the late update and the
 * trigger callbacks do nothing to the picture or to a victim's health while m_enabled is false.
 * The hit area is laid out once at the start, but each drawn frame and each touch casts the beam
 * afresh. A touch enters the victim in m_attackCDTimes, Attack paces its damage by the step noted
 * there, and leaving the area erases the entry.
 */
#include "game/world/mechanisms/laser_trap.h"

#include "engine/physics/physics.h"
#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_attack_data.h"
#include "game/combat/battle_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/mechanisms/traps.h"

namespace qv {
namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr float kBeamThickness = 0.2f;

}  // namespace

void LaserTrap::Describe(Fields& fields) {
  fields("Sprites", m_sprites);
  fields("Renderer", m_spr);
  fields("Effect", Effect);
  fields("LaserPoint", m_tfLaserPoint);
  fields("MainTex", m_mainTex);
  fields("LimitPoint", m_tfLimitPoint);
  fields("MaxDistance", m_maxDistance);
  fields("Mask", m_mask);
  fields("Speed", m_speed);
  fields("SpeedOffset", m_speedOffset);
  fields("ScaleRatio", m_scaleRatio);
  fields("Box", m_box);
  fields("Area", m_cl);
  fields("AttackCDTime", m_attackCDTime);
  DescribeTrapValues(fields, data);
  fields("AttackDamageRatio", AttackDamageRatio);
  fields("EnableWaitTime", m_enableWaitTime);
  fields("StartWaitTime", m_startWaitTime);
  fields("AttackTime", m_attackTime);
  fields("WaitTime", m_waitTime);
}

// Lasers side by side scroll at slightly different speeds, so that they do not pulse together.
void LaserTrap::OnCreated() {
  // With the defaults of 30 and 0.3 the speed lands between 30 and 39.
  m_speed *= 1 + Random::Range(0.f, m_speedOffset);
  Effect->OwnMaterial();
  // Enter and stay share one handler, so a victim already standing in the area is struck once the
  // beam comes on, and again after each cooldown.
  m_cl->DOnTriggerEnter2D = {this, &LaserTrap::OnTouch};
  m_cl->DOnTriggerStay2D = {this, &LaserTrap::OnTouch};
  m_cl->DOnTriggerExit2D = {this, &LaserTrap::OnLeave};
}

std::optional<CastHit> LaserTrap::CastBeam() const {
  return Physics::Get().Raycast(m_tfLimitPoint->Position(), Normalized(m_tfLimitPoint->Up()), m_maxDistance,
                                ContactFilter::SolidOnly(m_mask));
}

// The hit area is measured once: what steps into the beam later shortens the picture, not the area.
void LaserTrap::OnStarted() {
  const Vec2 origin = m_tfLimitPoint->Position();
  const std::optional<CastHit> hit = CastBeam();
  const Vec2 end = hit ? hit->Point : origin + Normalized(m_tfLimitPoint->Up()) * m_maxDistance;
  m_pss = {Vec3(origin, 0), Vec3(end, 0)};
  m_distance = Distance(origin, end);
  // The box is centred halfway and its length goes into its x size: from (0, 0) to (0, 8) it sits
  // at (0, 4) and measures 8 by 0.2. Its rotation is left alone, so its object must already have
  // its x axis along the beam.
  m_box->Object().SetPosition((origin + end) / 2.f);
  m_box->SetSize({m_distance, kBeamThickness});
  ShowOrHide(false);
  // Without this flag the beam stays dark until a caller uses StartRun or ShowOrHide.
  if (m_enableWaitTime) StartRun(true);
}

std::optional<Rect> LaserTrap::Course() const {
  if (!Object().IsActiveInHierarchy() || !m_box) return std::nullopt;
  return m_box->Bounds();
}

void LaserTrap::StartRun(bool value) { m_corRun.StartOrStop(*this, value, ExcuteRun()); }

void LaserTrap::ShowOrHide(bool value) {
  m_enabled = value;
  Effect->Object().SetActive(value);
  m_tfLaserPoint->SetActive(value);
  // Forgetting the end makes the first late update of the next burn lay out the line again, even
  // if the end has not moved.
  if (!value) m_cachedTarget.reset();
}

// It charges through its pictures, burns, and powers down through them backwards.
Routine LaserTrap::ExcuteRun() {
  co_await Seconds(m_startWaitTime);
  // The start wait above comes once, outside the cycle. With five sprites and the default times a
  // cycle lasts 3 seconds: 0.5 charging, 1 burning, 0.5 powering down and 1 resting.
  for (;;) {
    for (const SpritePtr& sprite : m_sprites) {
      m_spr->Sprite = sprite;
      co_await Seconds(kFrameSeconds);
    }
    ShowOrHide(true);
    co_await Seconds(m_attackTime);
    ShowOrHide(false);
    for (auto sprite = m_sprites.rbegin(); sprite != m_sprites.rend(); ++sprite) {
      m_spr->Sprite = *sprite;
      co_await Seconds(kFrameSeconds);
    }
    co_await Seconds(m_waitTime);
  }
}

void LaserTrap::OnLateUpdate() {
  // While the beam is off m_pss is not refreshed, so BeamEnd keeps the last end that was measured.
  if (!m_enabled) return;
  const Vec2 origin = m_tfLimitPoint->Position();
  const std::optional<CastHit> hit = CastBeam();
  const Vec2 end = hit ? hit->Point : origin + Normalized(m_tfLimitPoint->Up()) * m_maxDistance;
  m_pss = {Vec3(origin, 0), Vec3(end, 0)};
  Material& material = Effect->OwnMaterial();
  if (!m_cachedTarget || *m_cachedTarget != m_pss[1]) {
    m_distance = Distance(origin, end);
    m_tfLaserPoint->SetPosition(end);
    Effect->Points = {origin, end};
    // At the default ratio of 0.5 a beam of 8 units shows 4 repeats, so the picture is tiled along
    // the beam and not stretched.
    m_scale = {m_distance * m_scaleRatio, 1};
    material.SetTextureScale(m_mainTex, m_scale);
  }
  // The offset is kept between burns, and the scroll goes on from where it stopped.
  m_offset.x -= m_speed * Clock::Delta();
  material.SetTextureOffset(m_mainTex, m_offset);
  m_cachedTarget = m_pss[1];
}

// Only the first thing in the beam's way is hurt, though others may stand in its area.
void LaserTrap::OnTouch(Collider& other) {
  if (!m_enabled || !m_mask.Contains(other.Layer())) return;
  const std::optional<CastHit> hit = CastBeam();
  // The stored area may reach past something that has since moved into the beam. The fresh cast
  // stops there, which shields whoever stands behind it.
  if (!hit || hit->Target.Get() != &other) return;
  auto* victim = other.Object().Find<IBattleObject>();
  if (!victim) return;
  // An entry that exists keeps its step, so the repeated stay calls do not restart the cooldown. A
  // new one holds no step, which lets the first hit through at once.
  m_attackCDTimes.try_emplace(victim, std::nullopt);
  Attack(other, *victim);
}

// A victim that steps out and back in is hurt again at once.
void LaserTrap::OnLeave(Collider& other) {
  if (!m_mask.Contains(other.Layer())) return;
  if (auto* victim = other.Object().Find<IBattleObject>()) m_attackCDTimes.erase(victim);
}

void LaserTrap::Attack(Collider& collider, IBattleObject& enemy) {
  const auto lastHit = m_attackCDTimes.find(&enemy);
  if (!m_enabled || lastHit == m_attackCDTimes.end()) return;
  // A spared victim is left before its step is written, so a hit that did not happen costs it no
  // cooldown.
  if (MyGameEntry::MyBattle->IsSparedByTraps(enemy)) return;
  if (lastHit->second && !Clock::HasReachedSince(*lastHit->second, m_attackCDTime)) return;
  // The changes below go into a copy, so that damage worked out for a hero does not replace the
  // configured values for the next victim.
  BattleAttackValueData values = data;
  values.CriticalProbability = CriticalProbability;
  values.BattleAttackLevel = BattleAttackLevel;
  const auto* character = dynamic_cast<const ObjectBaseEntity*>(&enemy);
  if (character && enemy.Camp() == CampType::Hero) {
    // For a hero the configured damage gives way to a share of HpValue: a share of 0.1 and a value
    // of 200 make 20.
    values.DamageValue = MyGameEntry::MyDataTable->GetPitfallDamagePercent(Prop()) * character->HpValue();
  }
  // Written before the strike, because OnLeave would erase this entry if the strike took the
  // victim out of the area, and lastHit would then be invalid.
  lastHit->second = Clock::StepCount();
  MyGameEntry::MyBattle->SpareFromTraps(enemy, m_attackCDTime);
  const BattleAttackData attack = BattleAttackData{.AttackID = MyGameEntry::MyBattle->AttackID(),
                                                   .AttackProperty = AttackPropertyType::IgnoreVisableWithDodgeAttack,
                                                   .AttackerChild = this,
                                                   .AttackerOwner = this,
                                                   .AttackDamageRatio = AttackDamageRatio,
                                                   .AttackType = BattleAttackType::PropAttack}
                                      .WithOrigin(values);
  const Ref<Collider> struck[] = {&collider};
  attack.Strike(struck);
}

}  // namespace qv
