/*
 * Moves the camera a share of the way to its aim, where the share itself eases from call to call.
 * Chase carries that pace over in m_damp and m_followDamp, and SlowDown sets both back for a
 * gentle start.
 */
#include "game/services/camera/follow_axis.h"

#include "engine/core/clock.h"

namespace qv {

float ShareOfThisFrame(float sharePerSixtieth) {
  // What remains shrinks by the same factor each sixtieth: a share of 0.06 covers 6% at 60 frames
  // a second, and 1 - 0.94 * 0.94, about 11.6%, at 30.
  return 1 - std::pow(1 - Clamp01(sharePerSixtieth), Clock::RealDelta() * 60);
}

void FollowAxis::Describe(Fields& fields) {
  fields("MaxFollowDistance", MaxFollowDistance);
  fields("MinFloowDamp", m_minFloowDamp);
  fields("MovingFollowDamp", m_movingFollowDamp);
  fields("StaticFollowDamp", m_staticFollowDamp);
  fields("MaxDistancePercent", m_maxDistancePercent);
}

float FollowAxis::Chase(const Sight& sight, float easeFrom) {
  const float urgency = InverseLerp(easeFrom, ClampDistance(sight), std::abs(sight.Aim - sight.Camera));
  m_damp = Lerp(m_damp, Clock::Delta(), urgency);
  m_followDamp = Lerp(m_followDamp, sight.BodyMoves ? m_movingFollowDamp : m_staticFollowDamp, m_damp);
  return Lerp(sight.Camera, sight.Aim, ShareOfThisFrame(m_followDamp));
}

void FollowAxis::SlowDown() {
  m_damp = 0;
  m_followDamp = m_minFloowDamp;
}

float FollowAxis::KeepInView(float camera, const Sight& sight) const {
  return Clamp(camera, sight.Body - ClampDistance(sight), sight.Body + ClampDistance(sight));
}

}  // namespace qv
