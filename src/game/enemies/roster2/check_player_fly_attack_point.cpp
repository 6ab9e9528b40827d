/*
 * Centres the probe on the hero, tries one side's circles in list order, and returns the first
 * free one with a fly-by point.
 */
#include "game/enemies/roster2/check_player_fly_attack_point.h"

namespace qv {

void CheckPlayerFlyAttackPoint::Describe(Fields& fields) {
  fields("CollidersParent", m_goCollidersParent);
  fields("LeftColliders", m_leftColliders);
  fields("RightColliders", m_rightColliders);
  fields("UpPoint", m_tfUpPoint);
  fields("DownPoint", m_tfDownPoint);
  fields("Filter", m_cf2D);
}

std::optional<FlyAttackPoints> CheckPlayerFlyAttackPoint::TryGetFlyAttackPoint(Vec2 selfPosition, Vec2 enemyPosition) {
  Object().SetPosition(enemyPosition);
  const Vec2 up = m_tfUpPoint->Position();
  const Vec2 down = m_tfDownPoint->Position();
  // A tie goes to the lower point.
  const Vec2 transit = Distance(up, selfPosition) < Distance(down, selfPosition) ? up : down;

  m_resultColliders.clear();
  m_goCollidersParent->SetActive(true);
  // With Right() at (1, 0), a mosquito at x 8 and a hero at x 5 give -3, so the left circles are
  // tried.
  const bool heroOnRight = Dot(enemyPosition - selfPosition, Object().Right()) >= 0;
  std::optional<FlyAttackPoints> found;
  for (const Ref<CircleCollider>& spot : heroOnRight ? m_rightColliders : m_leftColliders) {
    spot->Overlapping(m_cf2D, m_resultColliders);
    if (m_resultColliders.empty()) {
      // Read now, while the probe is still centred on the hero.
      found = FlyAttackPoints{.Transit = transit, .Attack = spot->Object().Position()};
      break;
    }
  }
  // The loop ends by break, not return, so this reset runs whether or not a spot was found.
  m_goCollidersParent->SetActive(false);
  Object().SetLocalPosition({0, 0});
  return found;
}

}  // namespace qv
