/*
 * Takes a light from the pool when the clip's move starts and lets it go when the move ends;
 * leaving the state releases it too, so an attack cut short drops its streak.
 */
#include "game/enemies/standard/streak_attack.h"

#include "game/characters/enemy/enemy_base_entity.h"

namespace qv {
namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

void FsmEnemyStreakAttackBase::OnLeave(const FsmData& next) {
  FsmEnemyAttackBase::OnLeave(next);
  ReleaseTrail();
}

void FsmEnemyStreakAttackBase::OnAnimationEventCallBack(std::string_view key, float value) {
  FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
  if (key == "StartMove") TakeTrail();
  if (key == "EndMove") ReleaseTrail();
}

void FsmEnemyStreakAttackBase::TakeTrail() {
  ReleaseTrail();
  m_trailLightPoint = Enemy().AttachItem(MyGameEntry::MyItemObjectPool->CreateMoveTrailLightPointItem());
  if (m_trailLightPoint) m_trailLightPoint->SetData(m_style);
}

void FsmEnemyStreakAttackBase::ReleaseTrail() {
  // The hide is asked for only while the reference still means the same use of the pooled item.
  // Clearing it afterwards leaves a second release, as on leaving after "EndMove", nothing to do.
  if (m_trailLightPoint.IsSameUse()) m_trailLightPoint->StartDelayHide(true, kLingerSeconds);
  m_trailLightPoint = nullptr;
}

}  // namespace qv
