/*
 * Flies a shot in a straight line until it meets an opponent, meets a wall or fades out. One check
 * handles both kinds of contact, opponents before walls, and it runs at launch and again on each
 * trigger event. A separate routine dims and weakens a shot that nothing has stopped, then returns
 * it to the pool.
 */
#include "game/combat/attack_items/straight_shots.h"

#include "engine/render/effects/ribbons.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/services/tween.h"

namespace qv {
namespace {

constexpr float kExplosionSeconds = 1;

}  // namespace

void StraightShotItem::Describe(Fields& fields) {
  AttackItem::Describe(fields);
  fields("Core", m_core);
}

void StraightShotItem::SetData(float flyTime, float hideTime, Vec2 velocity, Vec2 effectSize,
                               const BattleAttackData& attack) {
  Arm(attack);
  m_playExplosionSound = true;
  m_goEffect->SetLocalScale(effectSize);
  SetOpacity(1);
  m_body->Velocity = velocity;
  StartRoutine(ExcuteFlyAndDrop(flyTime, hideTime));
  // A shot fired at point-blank range may already overlap its target, so it does not wait for a
  // trigger event.
  CheckTrigger();
}

void StraightShotItem::CheckTrigger() {
  if (!IsArmed()) return;
  if (StrikeIfAgreed({.SkipsDead = m_skipsDead, .AsksWithId = false})) return Unspawn();
  // Asking the opponents may have ended the shot, so it must still be armed before it can burst on
  // a wall.
  if (IsArmed() && !m_core->Overlapping(GroundMask()).empty()) {
    ShowExplosion(PointOfImpact(), m_goEffect->LocalScale());
    Unspawn();
  }
}

// By now the shot is some way inside the wall.
Vec2 StraightShotItem::PointOfImpact() const {
  constexpr float kLookBack = 2;
  constexpr float kRadius = 0.1f;
  const ColliderList walls = m_core->Overlapping(GroundMask());
  const Shape probe = Shape::Circle(Position() - Forward() * kLookBack, kRadius);
  for (const CastHit& hit : Physics::Get().CastAll(probe, Forward(), kLookBack, GroundMask())) {
    // A distance of 0 means that the probe began inside the collider and shows no point of entry.
    // Walls that the core does not overlap now are passed over too. If nothing fits, the shot's
    // own position serves.
    if (hit.Distance > 0 && std::ranges::count(walls, hit.Target) > 0) return hit.Point;
  }
  return Position();
}

void StraightShotItem::SetOpacity(float opacity) {
  for (SpriteRenderer* sprite : m_goEffect->FindAllInChildren<SpriteRenderer>()) sprite->Color.a = opacity;
  for (TrailRenderer* trail : m_goEffect->FindAllInChildren<TrailRenderer>()) trail->StartColor.a = opacity;
}

Routine StraightShotItem::ExcuteFlyAndDrop(float flyTime, float hideTime) {
  co_await Seconds(flyTime);
  // Read before the fade, so that each drop-off starts from the same ratio instead of an already
  // weakened one.
  const float startRatio = m_battleData->AttackDamageRatio;
  co_await Tween(hideTime, [this, startRatio](float done) {
    SetOpacity(1 - done);
    DropOffDamage(startRatio, done);
  });
  Unspawn();
}

void PistolBulletItem::ShowExplosion(Vec2 position, Vec2 size) const {
  ShowEffect<PistolBulletExplosionItem>({position}, kExplosionSeconds, m_playExplosionSound, size);
}

void MittsLaserItem::ShowExplosion(Vec2 position, Vec2 size) const {
  ShowEffect<MittsLaserExplosionItem>({position}, kExplosionSeconds, m_playExplosionSound, size);
}

}  // namespace qv
