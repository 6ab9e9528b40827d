/*
 * Runs areas that stay dangerous for a while and hurt each opponent on a count of its own. Begin
 * resets the visuals and counts and arms the item, OnTriggerStay does the counting and striking,
 * and DieDown disarms it, shrinks the picture and unspawns. The ball and Death's whirlwind time
 * their own end, while the guardian's lasts until DelayHide is called.
 */
#include "game/combat/attack_items/lasting_areas.h"

#include "game/services/sound_cue.h"
#include "game/services/tween.h"

namespace qv {

void LastingAreaItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Force", m_goForce);
  fields("Shape", m_shape);
  fields("AttackCDTime", m_attackCDTime);
  fields("DelayHideTime", m_delayHideTime);
  fields("DelayUnspawnTime", m_delayUnspawnTime);
  fields("Rotate", m_rotate);
}

void LastingAreaItem::SetLoop(bool value) {
  SetEmitting(value);
  if (m_rotate) m_rotate->Run = value;
}

void LastingAreaItem::Begin(const BattleAttackData& attack) {
  // Counts from an earlier use must not carry over, and the shape was left shrunken and inactive
  // by the last DieDown.
  m_stayTriggerDatas = {};
  m_shape->SetLocalScale({1, 1});
  m_shape->SetActive(true);
  if (m_goForce) m_goForce->SetActive(true);
  Arm(attack);
  SetLoop(true);
}

Routine LastingAreaItem::DieDown() {
  constexpr float kDwindleShare = 0.3f;
  Disarm();
  SetLoop(false);
  if (m_goForce) m_goForce->SetActive(false);
  co_await Tween(m_delayUnspawnTime, [this](float done) {
    // The picture is gone after 0.3 of the time, or 0.3 s by default; the remaining 0.7 s let the
    // particles play out before the item unspawns.
    const float left = 1 - Progress(done, kDwindleShare);
    m_shape->SetLocalScale(Vec2(left));
    m_shape->SetActive(left > 0);
  });
  Unspawn();
}

void LastingAreaItem::OnUnspawn() {
  AttackItem::OnUnspawn();
  SetLoop(true);
}

void LastingAreaItem::OnTriggerStay(Collider& other) {
  IBattleObject* victim = CombatantOf(other);
  if (!IsArmed() || !victim || victim->IsDeath() || victim->Camp() == Camp()) return;
  StepTimer& stayed = m_stayTriggerDatas[victim];
  const bool isFirstTouch = stayed.Steps() == 0;
  const bool isDue = stayed.HasReached(m_attackCDTime) || (isFirstTouch && HurtsAtFirstTouch());
  if (isDue) stayed.Reset();
  // Ticking after the reset keeps the count from ever returning to 0, so a first touch happens
  // once per victim. With steps of 0.02 s and the default 0.5 s, hits come 25 touching steps
  // apart. A victim that does not agree has used up its turn too, and is asked again only after
  // another full interval.
  stayed.Tick();
  if (isDue && Agrees(*victim, m_battleData->AttackID)) Strike({&other});
}

void DeathBallItem::SetData(Vec2 direction, const BattleAttackData& attack) {
  Begin(attack);
  StartRoutine(Drift(Normalized(direction)));
}

// Rock ends its way: a ball held at a wall would draw the hero against it and hold him there.
Routine DeathBallItem::Drift(Vec2 direction) {
  constexpr float kSpeed = 10;
  for (StepTimer drifted; !drifted.HasReached(m_delayHideTime); drifted.Tick()) {
    // At steps of 0.02 s a stride is 0.2 units, and the ray looks exactly that far ahead before
    // each move.
    const float stride = kSpeed * Clock::FixedStep();
    if (Physics::Get().Raycast(Position(), direction, stride, GroundMask())) break;
    m_body->MovePosition(Position() + direction * stride);
    co_await NextPhysicsStep();
  }
  co_await DieDown();
}

void DeathWhirlWindItem::SetData(const BattleAttackData& attack) {
  Begin(attack);
  StartRoutine(Howl());
}

Routine DeathWhirlWindItem::Howl() {
  constexpr SoundCue kHowl{.Path = "Sounds/Attacks/Enemy/Death/WhirlWind.mp3", .StartTime = 0.05f, .SpatialBlend = 1};
  constexpr float kLoopSoundTime = 2;
  for (float left = m_delayHideTime; left > 0; left -= kLoopSoundTime) {
    kHowl.Play(Position());
    // A lifetime of 5 s howls at 0, 2 and 4 s and waits 2, 2 and 1 s, so the last wait ends with
    // the lifetime.
    co_await Seconds(std::min(left, kLoopSoundTime));
  }
  co_await DieDown();
}

void IceGuardianWhirlWindItem::SetData(const BattleAttackData& attack, float buffDamageRatio) {
  m_buffDamageRatio = buffDamageRatio;
  Begin(attack);
}

}  // namespace qv
