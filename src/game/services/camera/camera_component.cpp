// Setting up, and following.
#include "game/services/camera/camera_component.h"

#include "engine/render/screen.h"
#include "engine/scene/decoration_random.h"
#include "engine/scene/world.h"
#include "engine/ui/fixed_label.h"
#include "framework/base/base_component.h"
#include "framework/sound/sound_component.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/startup_events.h"
#include "game/services/screen_effect_component.h"

namespace qv {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kLateUpdateKey = 10000;
// The normal zoom on a screen of 2:1, and on a square one.
constexpr float kMinCameraSize = 6;
constexpr float kMaxCameraSize = 12;
constexpr float kCameraColliderSizeRatio = 3;
// After this many seconds of walking the camera comes along, however near its aim is.
constexpr float kSteadyWalkSeconds = 0.2f;
// The share of the way to the limits of the parts that the target has passed into, covered in a sixtieth of a
// second: most of it in half a second.
constexpr float kLimitsEase = 0.08f;
// How far from a side of the screen the controls reach at the height where the hero stands, as a share of the view's
// height, as they are laid out unless the player moves them, and a little more for the width of the hero; but no
// more than a share of the view's width, on a screen whose controls lie under the play.
constexpr float kClearOfControls = 0.5f;
constexpr float kMostClearShare = 0.3f;
// A part counts as spanned by the view once it shows this much of it, more than the wall that may stand at its side.
constexpr float kSpannedWidth = 1.5f;

}  // namespace

void CameraComponent::Describe(Fields& fields) {
  fields("CameraParent_X", CameraParent_X);
  fields("CameraParent_Y", CameraParent_Y);
  fields("AudioListener", AudioListener);
  fields("MiniMapParent", MiniMapParent);
  fields("Shake", m_tfshake);
  fields("ScaleCamera", m_scaleCamera);
  fields("ColliderCheckEnemy", m_colliderCheckEnemy);
  fields("ColliderCamera", m_colliderCamera);
  fields("OffsetValue", m_offsetValue);
  fields("FollowX", m_followX);
  fields("FollowY", m_followY);
  fields("ScaleCurve", m_acvScale);
}

void CameraComponent::OnStarted() {
  m_shakeRandom = DecorationStream(Object());
  World::Get().Settled.Add(this, &CameraComponent::KeepLabelsApart);
  MyGameEntry::Sound->Listener = AudioListener;
  Subscribe<StartInitGameDataEventArgs>(this, &CameraComponent::InitAllData);
  Subscribe<RequestShakeScreenEffectEventArgs>(
      this, [this](const auto& shake) { ShakeScreen(true, shake.Time, shake.Strength); });
  Subscribe<RequestScaleScreenEffectEventArgs>(this, [this](const auto& pulse) {
    if (!ExcutingForceSetCameraSize()) ScaleScreen(true, pulse.Time, pulse.Strength);
  });
  Subscribe(this, &CameraComponent::OnSetCameraFollowEvent);
  Subscribe<RequestResetCameraPositionEventArgs>(this, &CameraComponent::OnRequestResetCameraPositionEvent);
  Subscribe<RequestStopCameraFollowEventArgs>(this, &CameraComponent::StopFloowTarget);
  Subscribe<RequestForceMoveCameraEventArgs>(
      this, [this](const auto& move) { StartOrStopForceMoveCamera(move.Value, move.TargetPosition, move.Time); });
  Subscribe<RequestForceSetCameraSizeEventArgs>(
      this, [this](const auto& zoom) { StartOrStopForceSetCameraSize(zoom.Value, zoom.Size, zoom.Time); });
}

void CameraComponent::KeepLabelsApart() {
  const Camera& camera = MainCamera();
  FixedLabel::KeepApart(camera.WorldToPixels(camera.PixelSize()), static_cast<float>(camera.PixelSize().y));
}

void CameraComponent::InitAllData() {
  m_colliderCheckEnemy->SetSize(Size() * kCameraColliderSizeRatio);
  m_colliderCamera->SetSize(Size());
  m_cameraSize = NormalSizeFor({Screen::Get().Width(), Screen::Get().Height()});
  m_scaleCamera->OrthographicSize = m_cameraSize;
}

float CameraComponent::NormalSizeFor(IVec2 screen) {
  const float squareness = InverseLerp(0.5f, 1, static_cast<float>(screen.y) / screen.x);
  return Lerp(kMinCameraSize, kMaxCameraSize, squareness);
}

void CameraComponent::SetFollowTarget(SceneObject& body, SceneObject& cursor, RigidBody& rigidBody,
                                      ObjectBaseEntity& target) {
  FollowTargetBody = &body;
  FollowTargetCursor = &cursor;
  FollowRD = &rigidBody;
  Target = &target;
  EnabledFollow = true;
  // A hero that died in a chasm left the camera paused.
  PauseFollow = false;
  if (!std::exchange(m_carriesListener, true)) {
    MyGameEntry::Base->AddLateUpdateEvent(kLateUpdateKey, {this, &CameraComponent::LateUpdateEvent});
  }
  NoteLayersHoldingTarget();
  m_viewLimits = LimitsAt(body.Position().x + m_offsetValue.x);
  PlaceHolders(WithinLimits(body.Position() + m_offsetValue));
  StartOrStopFollowCameraX(true);
  StartOrStopFollowCameraY(true);
}

void CameraComponent::StopFloowTarget() {
  FollowTargetCursor = nullptr;
  EnabledFollow = false;
  if (std::exchange(m_carriesListener, false)) MyGameEntry::Base->RemoveLateUpdateEvent(kLateUpdateKey);
}

void CameraComponent::StartOrStopFollowCameraX(bool start) {
  m_corFollowCameraX.StartOrStop(*this, start, ExcuteFollowCamera_X());
}

void CameraComponent::StartOrStopFollowCameraY(bool start) {
  m_corFollowCameraY.StartOrStop(*this, start, ExcuteFollowCamera_Y());
}

void CameraComponent::ResumeFollowing() {
  EnabledFollow = true;
  if (!m_corFollowCameraX.IsRunning()) StartOrStopFollowCameraX(true);
  if (!m_corFollowCameraY.IsRunning()) StartOrStopFollowCameraY(true);
}

void CameraComponent::OnSetCameraFollowEvent(const SetCameraFollowEventArgs& follow) {
  EnabledFollow = follow.Enabled;
  if (!follow.Enabled) return;
  if (follow.Body) FollowTargetCursor = follow.BodyForwardCursor;
  ResumeFollowing();
}

void CameraComponent::OnRequestResetCameraPositionEvent() {
  if (!FollowTargetCursor) return;
  NoteLayersHoldingTarget();
  m_viewLimits = LimitsAt(AimPoint().x);
  PlaceHolders(WithinLimits(AimPoint()));
  ResumeFollowing();
}

void CameraComponent::SetViewAreas(std::vector<ViewLayer> layers, std::optional<Rect> drawn) {
  m_viewLayers = std::move(layers);
  m_drawn = drawn;
  // Until the target is found in one, all of them.
  m_holdsTarget.assign(m_viewLayers.size(), true);
  NoteLayersHoldingTarget();
  m_viewLimits = LimitsAt(HolderPosition().x);
}

void CameraComponent::NoteLayersHoldingTarget() {
  if (!FollowTargetBody) return;
  const Vec2 place = FollowTargetBody->Position();
  std::vector<bool> holding;
  for (const ViewLayer& layer : m_viewLayers) {
    holding.push_back(std::ranges::any_of(layer, [place](const Rect& part) { return part.Contains(place); }));
  }
  if (std::ranges::find(holding, true) != holding.end()) m_holdsTarget = std::move(holding);
}

std::optional<Rect> CameraComponent::LimitsAt(float x) const {
  const float half = Size().x / 2;
  std::optional<Rect> limits;
  for (std::size_t index = 0; index < m_viewLayers.size(); ++index) {
    const ViewLayer& layer = m_viewLayers[index];
    if (!m_holdsTarget[index] || layer.empty()) continue;
    Rect all = layer.front();
    for (const Rect& part : layer) all = all.Including(part);
    // As far past them as it may stand to keep the target clear of the controls; on their middle if it overflows them.
    const float reach = half - SideClearance();
    const float across =
        all.Min.x + half <= all.Max.x - half ? Clamp(x, all.Min.x + reach, all.Max.x - reach) : all.Center().x;
    std::optional<Rect> spanned;
    for (const Rect& part : layer) {
      if (std::min(part.Max.x, across + half) - std::max(part.Min.x, across - half) < kSpannedWidth) continue;
      Extend(spanned, part);
    }
    const Rect heights = spanned.value_or(all);
    const Rect own{{all.Min.x, heights.Min.y}, {all.Max.x, heights.Max.y}};
    Extend(limits, own);
  }
  return limits;
}

void CameraComponent::EaseViewLimits() {
  NoteLayersHoldingTarget();
  const std::optional<Rect> wanted = LimitsAt(HolderPosition().x);
  if (!wanted || !m_viewLimits) {
    m_viewLimits = wanted;
    return;
  }
  const float share = ShareOfThisFrame(kLimitsEase);
  m_viewLimits = Rect{Lerp(m_viewLimits->Min, wanted->Min, share), Lerp(m_viewLimits->Max, wanted->Max, share)};
}

float CameraComponent::SideClearance() const {
  return std::min(kClearOfControls * Size().y, kMostClearShare * Size().x);
}

Vec2 CameraComponent::WithinLimits(Vec2 position) const {
  if (!m_viewLimits) return position;
  const Vec2 half = Size() / 2.f;
  const Vec2 free = position;
  for (const int axis : {kX, kY}) {
    const float low = m_viewLimits->Min[axis] + half[axis];
    const float high = m_viewLimits->Max[axis] - half[axis];
    // A view longer than the limits along an axis shows as much past them at either end.
    position[axis] = low <= high ? Clamp(position[axis], low, high) : m_viewLimits->Center()[axis];
  }
  // Where the limits hold the view so that the target would stand under the controls at a side of the screen, they
  // give way, by no more than that.
  if (FollowTargetBody && position.x != free.x) {
    const float body = FollowTargetBody->DrawPosition().x;
    const float clear = std::min(SideClearance(), half.x);
    float cleared = Clamp(position.x, body - half.x + clear, body + half.x - clear);
    if (m_drawn && m_drawn->Size().x >= Size().x)
      cleared = Clamp(cleared, m_drawn->Min.x + half.x, m_drawn->Max.x - half.x);
    position.x = Clamp(cleared, std::min(position.x, free.x), std::max(position.x, free.x));
  }
  return position;
}

void CameraComponent::PlaceHolders(Vec2 position) {
  CameraParent_X->SetPosition({position.x, CameraParent_X->Position().y});
  CameraParent_Y->SetPosition({CameraParent_Y->Position().x, position.y});
}

// Bodies are drawn between their physics steps, and following anything else would make them judder.
FollowAxis::Sight CameraComponent::SightAlong(int axis) const {
  return {.Camera = HolderPosition()[axis],
          .Aim = AimPoint()[axis],
          .Body = (FollowTargetBody->DrawPosition() + m_offsetValue)[axis],
          .HalfView = Size()[axis] / 2,
          .BodyMoves = FollowRD->Velocity != Vec2{}};
}

Routine CameraComponent::ExcuteFollowCamera_X() {
  while (IsFollowing()) {
    if (!PauseFollow) {
      EaseViewLimits();
      FollowSideways();
    }
    co_await NextFrame();
  }
}

Routine CameraComponent::ExcuteFollowCamera_Y() {
  while (IsFollowing()) {
    if (!PauseFollow) FollowUpAndDown();
    if (MyGameEntry::MyScreenEffect) MyGameEntry::MyScreenEffect->UpdateWeatherHeight();
    co_await NextFrame();
  }
}

void CameraComponent::FollowSideways() {
  const FollowAxis::Sight sight = SightAlong(kX);
  const bool chases = m_followX.IsAimAway(sight) || m_moveVelocityTime_X > kSteadyWalkSeconds;
  const float wanted = chases ? m_followX.Chase(sight, m_followX.MaxFollowDistance) : sight.Camera;
  const float allowed = WithinLimits({m_followX.KeepInView(wanted, sight), HolderPosition().y}).x;
  PlaceHolders({allowed, HolderPosition().y});

  const bool turned = std::exchange(m_cachedVelocity_X, Target->BodyDirection()) != Target->BodyDirection();
  if (!chases || allowed != wanted || turned) m_followX.SlowDown();
  m_moveVelocityTime_X = FollowRD->Velocity.x == 0 ? 0 : m_moveVelocityTime_X + Clock::Delta();
}

void CameraComponent::FollowUpAndDown() {
  const FollowAxis::Sight sight = SightAlong(kY);
  const bool chases = m_followY.IsAimAway(sight);
  const float wanted = chases ? m_followY.Chase(sight, 0) : sight.Camera;
  PlaceHolders(WithinLimits({HolderPosition().x, m_followY.KeepInView(wanted, sight)}));
  if (!chases) m_followY.SlowDown();
}

void CameraComponent::LateUpdateEvent() {
  if (!Target) return;
  const Vec2 position = Target->Object().DrawPosition();
  AudioListener->SetPosition(position);
  if (EnabledFollow && !PauseFollow) MiniMapParent->SetPosition(position);
}

bool CameraComponent::CanShow(Vec2 point) const {
  if (m_viewLayers.empty()) return true;
  return std::ranges::any_of(m_viewLayers, [point](const ViewLayer& layer) {
    return std::ranges::any_of(layer, [point](const Rect& part) { return part.Contains(point); });
  });
}

void CameraComponent::RegisteUpdatePosition(const PositionCallBack& callBack) {
  DUpdatePosition.Add(callBack);
  callBack(m_scaleCamera->Position());
}

void CameraComponent::OnLateUpdate() {
  const Vec2 position = m_scaleCamera->Position();
  if (std::exchange(m_cachedCameraPosition, position) != position) DUpdatePosition(position);
}

}  // namespace qv
