/*
 * Moves, turns and scales scene objects frame by frame, mostly as a function of time and of a rest
 * state taken at creation or start. Working from that rest state, rather than from the last
 * result, keeps swings, shakes, orbits and waves from drifting. Balls are the one case of
 * teamwork: BallRotateController turns its set during the update, and BallScaleController reads a
 * depth in the late update, after the turning. The scrollers instead add to a stored position.
 */
#include "game/world/scenery/motion_scripts.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/effects/mesh_renderer.h"

namespace qv {
namespace {

constexpr float kRotateObjectSpeed = 7;  // degrees per second
// The sign does not show: the width follows a cosine, which is the same for 10 and -10 degrees.
// The picture is at its narrowest after 9 seconds.
constexpr float kGalaxySpeed = -10;

// A half turn about the upright axis, as a 2D picture can show it: narrowing, then mirrored.
void TurnUpright(SceneObject& object, float& angle, float width, float degreesPerSecond) {
  // `width` must be the scale from before any turn, because the scale itself is overwritten here.
  // A width of 2 shows as 1 at 60 degrees, 0 at 90 and -2, mirrored, at 180.
  angle = std::fmod(angle + degreesPerSecond * Clock::Delta(), 360.f);
  object.SetLocalScale({width * std::cos(ToRadians(angle)), object.LocalScale().y});
}

Vec2 RandomOnSphere() {
  // The picture shows only x and y of a point on the unit sphere.
  const float z = Random::Range(-1.f, 1.f);
  // An even z with an even angle spreads points evenly over the sphere. The root is the radius of
  // the circle at that z: 0.8 for a z of 0.6.
  const float angle = Random::Range(0.f, 2 * kPi);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z);
}

}  // namespace

void LoopMove::Describe(Fields& fields) {
  fields("Target", m_tfTarget);
  fields("StartPosition", m_startPosition);
  fields("EndPosition", m_endPosition);
  fields("Speed", m_speed);
  fields("SpeedPower", SpeedPower);
  fields("Damp", Damp);
  fields("Run", Run);
}

// Scaling by m_speed makes the phase a plain shift in time, so movers with equal settings swing
// out of step.
void LoopMove::OnCreated() { m_randomValue = Random::Value() * m_speed; }

void LoopMove::OnLateUpdate() {
  // Each pass covers a share of what is left to 1; a share of 0.1 gives 0.1, then 0.19. Clearing
  // Run drops it to 0 at once, which puts the target at its start position.
  SpeedPower = Run ? Lerp(SpeedPower, 1.f, Damp * Clock::FixedStep()) : 0;
  const float swing = (std::sin(Clock::Time() * m_speed + m_randomValue) + 1) / 2;
  m_tfTarget->SetLocalPosition(Lerp(m_startPosition, m_endPosition, Clamp01(SpeedPower * swing)));
}

void BallRotate::Describe(Fields& fields) {
  fields("Self", m_tfSelf);
  fields("Ball", m_tfBall);
  fields("RotateDirection", m_rotateDirection);
  fields("Speed", m_speed);
  fields("MinDistance", m_minDistance);
  fields("MaxDistance", m_maxDistance);
  fields("MinSpeedPower", m_minSpeedPower);
  fields("MaxSpeedPower", m_maxSpeedPower);
}

void BallRotate::OnCreated() { m_rest = {m_tfBall->LocalPosition(), m_tfBall->LocalZ()}; }

// The pivot turns in three dimensions; the ball shows the turn as its place and its depth.
void BallRotate::UpdateRotate() {
  // `near` is 0 at m_minDistance, where the turn is fastest. By default a ball makes 10 degrees
  // per second at depth -6, about 6.7 at 0 and 3.3 at 6.
  const float near = InverseLerp(m_minDistance, m_maxDistance, m_tfBall->Z());
  const float power = Lerp(m_maxSpeedPower, m_minSpeedPower, near);
  const Vec3 degrees = m_rotateDirection * (m_speed * power * Clock::Delta());
  // Many small products would let rounding stretch the quaternion, and with it the orbit, so it is
  // brought back to unit length.
  m_turn = glm::normalize(m_turn * glm::quat(glm::radians(degrees)));
  const Vec3 place = m_turn * m_rest;
  m_tfBall->SetLocalPosition({place.x, place.y});
  m_tfBall->SetLocalZ(place.z);
  // Keeps the picture upright however its parents are turned.
  m_tfBall->SetRotation(0);
}

void BallRotateController::Describe(Fields& fields) { fields("BallRotateSet", m_ballRotateSet); }

// A ball has no update of its own and stands still unless it is in this set.
void BallRotateController::OnUpdate() {
  for (const auto& ball : m_ballRotateSet) ball->UpdateRotate();
}

void BallScaleController::Describe(Fields& fields) {
  fields("Check", m_tfCheck);
  fields("Target", m_tfTarget);
  fields("MinZ", m_minZ);
  fields("MaxZ", m_maxZ);
  fields("MinSize", m_minSize);
  fields("MaxSize", m_maxSize);
}

void BallScaleController::OnLateUpdate() {
  // m_minZ goes with m_minSize and m_maxZ with m_maxSize; the default sizes, both 1, give a scale
  // of 1 at any depth.
  const float size = Lerp(m_minSize, m_maxSize, InverseLerp(m_minZ, m_maxZ, m_tfCheck->Z()));
  m_tfTarget->SetLocalScale({size, size});
}

void Shake::Describe(Fields& fields) {
  fields("Target", m_tfTarget);
  fields("OffsetPower", m_offsetPower);
}

void Shake::OnStarted() { m_originPosition = m_tfTarget->Position(); }

// Offsets are taken from the place held at the start, so other moves of the target are
// overwritten.
void Shake::OnUpdate() { m_tfTarget->SetPosition(m_originPosition + RandomOnSphere() * m_offsetPower); }

void RotateObject::Describe(Fields& fields) { fields("Rotate", rotate); }

void RotateObject::OnCreated() { m_width = Object().LocalScale().x; }

void RotateObject::OnUpdate() {
  if (rotate) TurnUpright(Object(), m_angle, m_width, kRotateObjectSpeed);
}

void Galaxy_Rotation_01::OnCreated() { m_width = Object().LocalScale().x; }

void Galaxy_Rotation_01::OnUpdate() { TurnUpright(Object(), m_angle, m_width, kGalaxySpeed); }

void CameraMovements::Describe(Fields& fields) { fields("LerpSpeed", LerpSpeed); }

void CameraMovements::OnCreated() { NewPosition = FinalPosition = {Position(), Object().Z()}; }

// Only x answers to the keys; height and depth are written back as they were at creation. Both
// keys held together cancel out.
void CameraMovements::OnLateUpdate() {
  const Input& input = Input::Get();
  if (input.IsHeld(Key::Right)) NewPosition.x += Clock::Delta() * LerpSpeed;
  if (input.IsHeld(Key::Left)) NewPosition.x -= Clock::Delta() * LerpSpeed;
  Object().SetPosition({NewPosition.x, FinalPosition.y});
  Object().SetZ(FinalPosition.z);
}

void Move::Describe(Fields& fields) {
  fields("Speed", Speed);
  fields("Destination", Destination);
  fields("StartPoint", StartPoint);
}

// Speed must be negative for the strip to reach Destination. From 10 to -10 at a speed of -2, a
// round takes 10 seconds.
void Move::OnUpdate() {
  x += Speed * Clock::Delta();
  if (x <= Destination) x = StartPoint;
  Object().SetPosition({x, Position().y});
}

void UIController::Describe(Fields& fields) {
  fields("SettingsBar", settingsBar);
  fields("RainObject", rainObject);
  fields("SnowObject", snowObject);
  fields("RainSliders", rainSliders);
  fields("SnowSliders", snowSliders);
}

void UIController::ChangeType(int t) {
  type = t;
  // Any other type is remembered, but leaves the objects as they are.
  if (t != 0 && t != 1) return;
  for (const auto& rain : {rainObject, rainSliders}) {
    if (rain) rain->SetActive(t == 0);
  }
  for (const auto& snow : {snowObject, snowSliders}) {
    if (snow) snow->SetActive(t == 1);
  }
}

void UIController::OnUpdate() {
  if (settingsBar && Input::Get().WasPressed(Key::H)) settingsBar->SetActive(!settingsBar->IsActiveSelf());
}

void WaveGen::Describe(Fields& fields) {
  fields("ScaleX", scaleX);
  fields("ScaleZ", scaleZ);
  fields("Speed", speed);
}

void WaveGen::OnCreated() {
  // Despite its name, baseHeight keeps whole rest positions, not just heights.
  const std::span<Vec3> vertices = Object().Get<MeshRenderer>().Vertices();
  baseHeight.assign(vertices.begin(), vertices.end());
}

void WaveGen::OnUpdate() {
  const std::span<Vec3> vertices = Object().Get<MeshRenderer>().Vertices();
  for (std::size_t i = 0; i < baseHeight.size() && i < vertices.size(); ++i) {
    const Vec3& base = baseHeight[i];
    // The sum of the coordinates shifts the phase, so the wave runs across the sheet. Vertices
    // sway in x and z only; at a speed of 10 a sway takes about 0.63 seconds.
    const float s = std::sin(Clock::Time() * speed + base.x + base.y + base.z);
    vertices[i] = {base.x + s * scaleX, base.y, base.z + s * scaleZ};
  }
}

}  // namespace qv
