/*
 * Runs a leaping attack in phases that its clip events set and its fixed steps read. JumpStart
 * gives the upward speed, forward events push only while it leaps, and JumpEnd begins the landing.
 * The attack can finish only on a step that finds the body on the ground.
 */
#include "game/enemies/standard/leap_attack.h"

#include "game/services/world_gravity.h"

namespace qv {
namespace {

constexpr float kLookAheadWidths = 2;
// How far below its take-off it is willing to land.
constexpr float kSafeDrop = 0.2f;

}  // namespace

void FsmEnemyLeapAttackBase::OnEnter() {
  m_phase = Phase::Crouching;
  m_landed = false;
  // Later height is measured from here, so it is taken before the clip can throw the body up.
  m_cachedPosition = Enemy().BodyCenter();
  FsmEnemyAttackBase::OnEnter();
}

void FsmEnemyLeapAttackBase::OnFixedUpdate(float step) {
  if (m_phase != Phase::Leaping) AppressGround();
  Fall();
  if (!Enemy().OnAllGround()) {
    if (m_phase != Phase::Leaping && FallsUnlessLeaping()) StayOnGround();
    return;
  }
  if (m_phase != Phase::Crouching && !m_landed) {
    // Set before the call, so OnLanded runs once a visit.
    m_landed = true;
    OnLanded();
  }
  if (IsOver()) Finish();
}

void FsmEnemyLeapAttackBase::OnAnimationEventCallBack(std::string_view key, float value) {
  FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
  if (key == "JumpStart") {
    Enemy().MoveVelocity.y = FixedDeltaTime * value;
    m_phase = Phase::Leaping;
  } else if (key == "JumpEnd") {
    m_phase = Phase::Landing;
  } else if (key == "MoveForward_X" && m_phase == Phase::Leaping && IsSafeAhead()) {
    const float speed = Enemy().Data().BattleMoveSpeed * FixedDeltaTime * value;
    SetVelocity({Enemy().BodyDirection() * speed, Enemy().MoveVelocity.y});
  }
}

bool FsmEnemyLeapAttackBase::IsSafeAhead() const {
  const EnemyBaseEntity& enemy = Enemy();
  if (OpponentWidths() > 0 && !enemy.CapsuleCheckHorizontalDirectionEnemy(
                                  enemy.Forward(), OpponentWidths() * enemy.Width(), enemy.BodyCenter())) {
    return false;
  }
  const Vec2 ahead = enemy.BodyCenter() + enemy.Forward() * (kLookAheadWidths * enemy.Width());
  const std::optional<CastHit> floor = enemy.RayToGround(ahead);
  if (!floor || !IsDryFloor(floor->Point, Pits::Ignored)) return false;
  // The probe starts at the body's present height, so the climb is taken off the drop: 1.6
  // measured after rising 1.5 leaves 0.1 and passes, while 1.9 leaves 0.4 and does not.
  const float rise = Length(WorldGravity::VerticalPart(enemy.BodyCenter() - m_cachedPosition));
  return enemy.RayCheckDownGroundDistance(ahead) - rise <= kSafeDrop;
}

}  // namespace qv
