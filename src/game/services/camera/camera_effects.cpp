// The camera's shakes, pulses and scripted moves. All run on the game clock.
#include "game/services/camera/camera_component.h"

#include "game/services/jitter.h"

namespace qv {
namespace {

// Scales the strength of a shake: a strength of 0.4 asks the jitter for a distance of 0.4 * 0.5 =
// 0.2 units.
constexpr float kMaxShakeDistance = 0.5f;

// Calls `apply` once a frame with the progress, the last time with 1.
Routine Animate(float seconds, std::function<void(float)> apply) {
  // The times are subtracted as doubles and only the difference becomes a float, so a late start
  // time costs the progress no precision.
  const double start = Clock::PreciseTime();
  for (;;) {
    const float progress = Progress(static_cast<float>(Clock::PreciseTime() - start), seconds);
    apply(progress);
    // Tested after the call, so that the callback has seen the final progress and can leave its
    // value exactly at the end.
    if (progress >= 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace

void CameraComponent::ShakeScreen(bool start, float time, float strength) {
  // A shake that is stopped midway never reaches the last call that clears its offset, so it is
  // cleared here.
  m_tfshake->SetLocalPosition({});
  m_corShake.StartOrStop(*this, start, ExcuteShakeScreen(time, strength));
}

// A paused game holds still, although its clock keeps the shake from ending.
Routine CameraComponent::ExcuteShakeScreen(float time, float strength) {
  // Animate takes the callback by value, so its routine keeps the captures once this function has
  // returned.
  return Animate(time, [this, strength](float progress) {
    const bool shakes = progress < 1 && Clock::Scale() > 0;
    m_tfshake->SetLocalPosition(shakes ? JitterOnSphere(m_shakeRandom, strength * kMaxShakeDistance) : Vec2{});
  });
}

void CameraComponent::ScaleScreen(bool start, float time, float strength) {
  m_scaleCamera->OrthographicSize = m_cameraSize;
  m_corScale.StartOrStop(*this, start, ExcuteScaleScreen(time, strength));
}

Routine CameraComponent::ExcuteScaleScreen(float time, float strength) {
  return Animate(time, [this, strength](float progress) {
    // The strength blends between no change and the curve: where the curve gives 1.2, a strength
    // of 0.5 makes the factor 1.1, and a normal zoom of 6 becomes 6.6. The last call uses 1
    // whatever the curve ends on.
    const float factor = progress < 1 ? Lerp(1.f, m_acvScale.Evaluate(progress), strength) : 1;
    m_scaleCamera->OrthographicSize = m_cameraSize * factor;
  });
}

void CameraComponent::StartOrStopForceMoveCamera(bool start, Vec2 end, float time) {
  m_corForceMoveCamera.StartOrStop(*this, start, ExcuteForceMoveCamera(end, time));
}

Routine CameraComponent::ExcuteForceMoveCamera(Vec2 end, float time) {
  // The start is captured once, so each step is measured from the same point and not from the last
  // one.
  return Animate(time, [this, from = HolderPosition(), end](float progress) {
    PlaceHolders(progress < 1 ? Lerp(from, end, progress) : end);
  });
}

void CameraComponent::StartOrStopForceSetCameraSize(bool start, float size, float time) {
  m_corForceSetCameraSize.Stop();
  m_scaleCamera->OrthographicSize = m_cameraSize;
  if (!start) return;
  // A pulse writes the same zoom every frame, so it has to end before the new size eases in.
  ScaleScreen(false);
  // The call reads the zoom that it starts from, so it must come after the reset: from 6 to 9, a
  // progress of 0.5 gives 7.5.
  m_corForceSetCameraSize.Start(*this, ExcuteForceSetCameraSize(size, time));
}

Routine CameraComponent::ExcuteForceSetCameraSize(float size, float time) {
  return Animate(time, [this, from = m_scaleCamera->OrthographicSize, size](float progress) {
    m_scaleCamera->OrthographicSize = Lerp(from, size, progress);
  });
}

}  // namespace qv
