/*
 * Runs strips that strike at intervals for a set time and then fade. Each SetData first puts its
 * settings and particles in order and calls Begin last, which arms the item and starts the routine
 * that reads them. That routine strikes, disarms, lets the subclass quiet its effects through
 * OnDyingDown, dims the light and unspawns.
 */
#include "game/combat/attack_items/ground_areas.h"

#include "engine/core/random.h"
#include "engine/core/step_timer.h"
#include "engine/render/effects/particle_system.h"
#include "framework/sound/sound_component.h"
#include "game/services/animation/fades.h"
#include "game/services/tween.h"

namespace qv {

void GroundAreaItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("LightFade", m_lightFade);
  fields("AttackCDTime", m_attackCDTime);
  fields("HideDelayTime", m_hideDelayTime);
  fields("ParticlesPerUnit", m_particlesPerUnit);
}

void GroundAreaItem::Begin(float delayTime, const BattleAttackData& attack) {
  constexpr float kFlickerOffsets = 10;
  Arm(attack);
  m_lightFade->Ratio = 1;
  m_lightFade->RandomOffset = Random::Value() * kFlickerOffsets;
  StartRoutine(ExcuteDelayUnSpawn(delayTime));
}

void GroundAreaItem::SetRadius(float radius) {
  // A radius of 1.5 gives a box 3 wide and, at 10 particles per unit, 30 particles a second from
  // each system. At 0 the strip still burns for its full time, but the strikes are skipped.
  m_hasArea = radius > 0;
  m_collider.As<BoxCollider>()->SetSize({2 * radius, 1});
  for (ParticleSystem* particles : m_goEffect->FindAllInChildren<ParticleSystem>()) {
    particles->Radius = radius;
    particles->Rate = 2 * radius * m_particlesPerUnit;
  }
}

void GroundAreaItem::SetLooping(bool loop) {
  for (ParticleSystem* particles : m_goEffect->FindAllInChildren<ParticleSystem>()) particles->Loop = loop;
}

// It checks on its first step and then once every interval, for as long as its time lasts, counted in whole steps:
// 3 s at 0.3 s are ten checks, where a sum of intervals in floats makes eleven.
Routine GroundAreaItem::ExcuteDelayUnSpawn(float delayTime) {
  // An interval of 0 becomes one step, so it checks on every step and the modulo below never
  // divides by zero.
  const std::int64_t interval = std::max<std::int64_t>(Clock::StepsToReach(m_attackCDTime), 1);
  for (StepTimer burning; !burning.HasReached(delayTime); burning.Tick()) {
    if (m_hasArea && burning.Steps() % interval == 0) Strike(Touching());
    co_await NextPhysicsStep();
  }
  Disarm();
  OnDyingDown();
  co_await Tween(m_hideDelayTime, [this](float done) { m_lightFade->Ratio = 1 - done; });
  Unspawn();
}

void GroundFireAttackItem::SetData(float radius, float delayTime, float attackInterval, float buffDamageRatio,
                                   const BattleAttackData& attack, const ContactFilter& filter, bool enableLight) {
  m_soundID = MyGameEntry::Sound->PlaySound(
      "Sounds/Attacks/Function/GroundFire.mp3", "Sound",
      {.Loop = true, .Priority = 100, .FadeInSeconds = 0.5f, .SpatialBlend = 1, .HoldsWithPlay = true}, Position());
  m_attackCDTime = attackInterval;
  m_buffDamageRatio = buffDamageRatio;
  m_cf2dAttackable = filter;
  m_lightFade->Object().SetActive(enableLight);
  ResetFireData();
  SetRadius(radius);
  Begin(delayTime, attack);
}

void GroundFireAttackItem::OnDyingDown() {
  constexpr float kSoundFadeSeconds = 1;
  HideFire();
  // This runs as the damage ends and again from OnUnspawn. The exchange forgets the id, so the
  // second call does not stop the same sound twice.
  MyGameEntry::Sound->StopSound(std::exchange(m_soundID, 0), kSoundFadeSeconds);
}

void GroundFireAttackItem::OnUnspawn() {
  AttackItem::OnUnspawn();
  // A strip that goes back to its pool before its time is up has not died down yet, and its
  // looping sound would play on without this.
  OnDyingDown();
}

void GroundPoisonFogAttackItem::SetData(float radius, float buffDamageRatio, const BattleAttackData& attack,
                                        const ContactFilter& filter) {
  // With steps of 0.02 s and the default interval of 0.3 s, this is 200 steps with a check on
  // every 15th, from step 0 to step 195: 14 checks.
  constexpr float kSeconds = 4;
  m_buffDamageRatio = buffDamageRatio;
  m_cf2dAttackable = filter;
  ResetPSData();
  SetRadius(radius);
  Begin(kSeconds, attack);
}

void GroundPoisonBubbleAttackItem::SetData(float delayTime, const BattleAttackData& attack) {
  // The particles were left without looping by the last HideFire. No radius is set here, so the
  // collider keeps the size it has.
  ResetFireData();
  Begin(delayTime, attack);
}

}  // namespace qv
