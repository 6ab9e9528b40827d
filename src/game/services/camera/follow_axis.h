// How the camera trails its aim along one axis. It sets off gently, and gathers pace while the aim stays ahead.
#pragma once

#include "engine/core/fields.h"

namespace qv {

// The share of a way to cover in this frame, given the share per sixtieth of a second, so that the camera keeps its
// pace at any frame rate.
float ShareOfThisFrame(float sharePerSixtieth);

class FollowAxis {
 public:
  // One frame's positions along the axis.
  struct Sight {
    float Camera;
    float Aim;
    float Body;
    float HalfView;
    bool BodyMoves;
  };

  // The camera leaves a nearer aim alone.
  float MaxFollowDistance = 0;

  void Describe(Fields& fields);

  bool IsAimAway(const Sight& sight) const { return std::abs(sight.Aim - sight.Camera) > MaxFollowDistance; }
  // The camera's next position. The pace starts to pick up at the distance `easeFrom`.
  float Chase(const Sight& sight, float easeFrom);
  void SlowDown();
  // The position nearest to `camera` from which the body is well inside the view.
  float KeepInView(float camera, const Sight& sight) const;

 private:
  float ClampDistance(const Sight& sight) const { return m_maxDistancePercent * sight.HalfView; }

  // The share of the way to the aim that is covered in a sixtieth of a second.
  float m_minFloowDamp = 0.02f;
  float m_movingFollowDamp = 0.06f;
  float m_staticFollowDamp = 0.02f;
  float m_followDamp = m_minFloowDamp;
  // How fast that share changes.
  float m_damp = 0;
  float m_maxDistancePercent = 0.8f;
};

}  // namespace qv
