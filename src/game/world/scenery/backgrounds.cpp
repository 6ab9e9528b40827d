/*
 * Moves backdrop layers so that they scroll, repeat or keep their place in the view. For stepped
 * layers the camera drives everything: it calls the controller with its position, and the
 * controller moves its own object, then hands the position and a view scale to its layers. A
 * stepped layer works out its sideways place afresh from that position, so a skipped update leaves
 * no error behind. The other movers run by themselves on frame updates.
 */
#include "game/world/scenery/backgrounds.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/component_types.h"
#include "game/services/camera/camera_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

// Keeps the sign of the distance.
float AfterWholeRepeats(float distance, float repeat) { return repeat == 0 ? 0 : std::fmod(distance, repeat); }

// The backdrops are composed for the view of a screen of 16:9.
constexpr IVec2 kComposedScreen{1280, 720};

}  // namespace

void StepLoopRollBackGround::Describe(Fields& fields) {
  fields("Target", m_tfTarget);
  fields("MaxDistance", m_maxDistance);
  fields("MaxDistanceY", m_maxDistanceY);
  fields("Ratio", m_ratio);
  fields("Loop", m_loop);
  fields("StartY", m_startY);
  fields("HeightY0", m_heightY0);
  fields("HeightY1", m_heightY1);
  fields("TargetFollowY0", m_targetFollowY0);
  fields("TargetFollowY1", m_targetFollowY1);
}

void StepLoopRollBackGround::SetStep(Vec2 position, float viewScale) {
  SceneObject& target = *m_tfTarget;
  // A clamped layer is drawn at the size of the view, so that a tall or a square screen shows all of it that a wide
  // one does, from its canopy down to its foot, rather than a wide one's picture with bare bands above and under it.
  const float scale = m_loop == BackGroundLoopType::ClampY ? viewScale : 1;
  // The picture shifts against the camera and repeats at the width it is drawn, hence the scale.
  // With a ratio of 0.5 and a repeat of 52.8, a camera at x = 120 gives 60, which leaves 7.2 after
  // one repeat, so local x is -7.2.
  Vec2 local(-AfterWholeRepeats(position.x * m_ratio, m_maxDistance * scale), target.LocalPosition().y);
  if (m_loop == BackGroundLoopType::FixedLocalY) local.y = 0;
  if (m_loop == BackGroundLoopType::LoopY) local.y = -AfterWholeRepeats(position.y * m_ratio, m_maxDistanceY);
  if (m_loop == BackGroundLoopType::ClampY) {
    // With layer heights 0 and -4 for camera heights 0 and 10, a camera at 5 gives -2; a view
    // scale of 1.25 makes that -2.5, in step with the enlarged picture.
    local.y = scale * Lerp(m_heightY0, m_heightY1, InverseLerp(m_targetFollowY0, m_targetFollowY1, position.y));
    target.SetLocalScale({scale, scale});
  }
  target.SetLocalPosition(local);
  // The world height is pinned last, since setting the local position would overwrite it; x is
  // read back to keep the scroll.
  if (m_loop == BackGroundLoopType::FixedStartY) target.SetPosition(Vec2(target.Position().x, m_startY));
}

void StepLoopRollBackGroundController::Describe(Fields& fields) {
  fields("Enable_X", Enable_X);
  fields("Enable_Y", Enable_Y);
  fields("AllBackGround", AllBackGround);
}

void StepLoopRollBackGroundController::OnRequestStartSceneObjectBehaviourEvent() {
  MyGameEntry::MyCamera->RegisteUpdatePosition({this, &StepLoopRollBackGroundController::OnCameraUpdatePosition});
}

void StepLoopRollBackGroundController::OnRequestEndSceneObjectBehaviourEvent() {
  MyGameEntry::MyCamera->RemoveUpdatePosition({this, &StepLoopRollBackGroundController::OnCameraUpdatePosition});
}

// The controller's object moves before its layers step: a FixedStartY layer sets a world height,
// which a later move of its parent would shift.
void StepLoopRollBackGroundController::OnCameraUpdatePosition(Vec2 position) {
  Object().SetPosition(Vec2(Enable_X ? position.x : Position().x, Enable_Y ? position.y : Position().y));
  SetStepValue(position);
}

void StepLoopRollBackGroundController::SetStepValue(Vec2 position) {
  // Worked out at each camera update, so a resized window counts from the next one.
  const float viewScale =
      CameraComponent::NormalSizeFor(Screen::Get().Size()) / CameraComponent::NormalSizeFor(kComposedScreen);
  for (const Ref<StepLoopRollBackGround>& layer : AllBackGround) layer->SetStep(position, viewScale);
}

void LoopRollBackGround::Describe(Fields& fields) {
  fields("Target", m_tfTarget);
  fields("RollDirection", m_rollDirection);
  fields("RollSpeed", m_rollSpeed);
  fields("MaxDistance", m_maxDistance);
}

// A positive direction and speed roll the picture to the left. A repeat of 0 holds the target at
// local x 0.
void LoopRollBackGround::OnLateUpdate() {
  m_originValue += m_rollDirection * Clock::Delta() * m_rollSpeed;
  m_tfTarget->SetLocalPosition(Vec2(-AfterWholeRepeats(m_originValue, m_maxDistance), m_tfTarget->LocalPosition().y));
}

void ParallaxLayer::Describe(Fields& fields) {
  fields("ParallaxSpeed", ParallaxSpeed);
  fields("BaseObject", BaseObject);
}

void ParallaxLayer::OnCreated() {
  m_offset = BaseObject->Position().x - Position().x;
  m_height = Position().y;
}

void ParallaxLayer::OnUpdate() {
  Object().SetPosition(Vec2(m_offset + BaseObject->Position().x * ParallaxSpeed, m_height));
}

void StayInView::Describe(Fields& fields) { fields("Margin", Margin); }

// Going home first in each frame lets the object return when the view widens. With the camera at
// 0, a margin of 1 and a home at -9, a view 16 wide puts it at -7; at 20 wide the limit is -9 and
// it stands at home.
void StayInView::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float leftEdge = camera->Object().Position().x - camera->ViewSize().x / 2;
  Object().SetLocalPosition(m_home);
  if (Position().x < leftEdge + Margin) Object().SetPosition({leftEdge + Margin, Position().y});
}

void RegisterBackgroundComponents() {
  ComponentTypes::Add<LoopRollBackGround>("LoopRollBackGround");
  ComponentTypes::Add<LoopWorldMapItem>("LoopWorldMapItem");
  ComponentTypes::Add<ParallaxLayer>("ParallaxLayer");
  ComponentTypes::Add<StepLoopRollBackGround>("StepLoopRollBackGround");
  ComponentTypes::Add<StepLoopRollBackGroundController>("StepLoopRollBackGroundController");
  ComponentTypes::Add<StayInView>("StayInView");
}

}  // namespace qv
