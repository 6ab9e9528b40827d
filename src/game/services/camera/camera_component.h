// The play camera. It trails a point ahead of one character, never lets that character near the edge of the view, and
// shakes, pulses, pans and zooms on request.
#pragma once

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/base/framework_component.h"
#include "game/events/camera_events.h"
#include "game/services/camera/follow_axis.h"

namespace qv {

class ObjectBaseEntity;

// Pulses the zoom.
struct RequestScaleScreenEffectEventArgs : Event<RequestScaleScreenEffectEventArgs> {
  float Time = 0;
  float Strength = 0;
};

class CameraComponent : public FrameworkComponent {
 public:
  using PositionCallBack = Callback<void(Vec2)>;

  Ref<ObjectBaseEntity> Target;
  Ref<SceneObject> FollowTargetBody;
  // The point that it trails.
  Ref<SceneObject> FollowTargetCursor;
  Ref<RigidBody> FollowRD;
  bool EnabledFollow = false;
  // Holds the camera where it is, for a fall or a scripted move.
  bool PauseFollow = false;
  // Raises the aim while the player looks up or down.
  float HeightOffset = 0;

  // One carries the camera's x, the other its y.
  Ref<SceneObject> CameraParent_X;
  Ref<SceneObject> CameraParent_Y;
  // These two stay on the target.
  Ref<SceneObject> AudioListener;
  Ref<SceneObject> MiniMapParent;

  void Describe(Fields& fields) override;

  Camera& MainCamera() const { return *m_scaleCamera; }
  // Of the view, in units.
  Vec2 Size() const { return m_scaleCamera->ViewSize(); }
  // The normal zoom: half the view's height.
  float CameraSize() const { return m_cameraSize; }
  // Where it stands, apart from a shake.
  Vec2 HolderPosition() const { return {CameraParent_X->Position().x, CameraParent_Y->Position().y}; }
  // Sizes its two areas, and sets the normal zoom from the shape of the screen.
  void InitAllData();
  // The normal zoom for a screen of that size.
  static float NormalSizeFor(IVec2 screen);

  // Jumps onto the body.
  void SetFollowTarget(SceneObject& body, SceneObject& cursor, RigidBody& rigidBody, ObjectBaseEntity& target);
  void StopFloowTarget();
  void StartOrStopFollowCameraX(bool start);
  void StartOrStopFollowCameraY(bool start);

  // Each stops the running effect of its kind first.
  void ShakeScreen(bool start, float time = 0, float strength = 0);
  void ScaleScreen(bool start, float time = 0, float strength = 0);
  // Following goes on meanwhile, unless it is paused.
  void StartOrStopForceMoveCamera(bool start, Vec2 end = {}, float time = 0);
  // It starts from the normal zoom, and the new one stays.
  void StartOrStopForceSetCameraSize(bool start, float size = 0, float time = 0);
  bool ExcutingForceSetCameraSize() const { return m_corForceSetCameraSize.IsRunning(); }

  // A run of parts of a scene side by side, each a run of rooms of one depth with the lit edge of the rock about them.
  using ViewLayer = std::vector<Rect>;
  // The layers of a scene that the view may show, one over another: a hand-made scene has one, a generated map its
  // surface and each chain of its caves. While it follows, the view keeps to the layers with a part that holds its
  // target, or to those that held him last while he is in none: across within all their parts, and up and down within
  // the parts that it spans, on each axis that it fits along; along one that it overflows, it is centred on them. As
  // it moves over other parts, the limits ease over to theirs. None, as at the start of every scene, lets it go
  // anywhere. Nor does it go past `drawn`, where the world is drawn, to keep the target clear of the controls.
  void SetViewAreas(std::vector<ViewLayer> layers, std::optional<Rect> drawn = std::nullopt);
  const std::vector<ViewLayer>& ViewAreas() const { return m_viewLayers; }
  // Whether a part of a layer holds the point, and so the view can show it; anywhere while there are none.
  bool CanShow(Vec2 point) const;
  // How near to a side of the view the limits may hold the target: on a wide screen, clear of the controls there.
  float SideClearance() const;
  // Where the view is held now.
  const std::optional<Rect>& ViewLimits() const { return m_viewLimits; }

  // The callback learns the camera's position at once, and after every frame that has changed it.
  void RegisteUpdatePosition(const PositionCallBack& callBack);
  void RemoveUpdatePosition(const PositionCallBack& callBack) { DUpdatePosition.Remove(callBack); }

 private:
  void OnStarted() override;
  // The labels over play meet as the view shows them, so they are kept apart once it has moved.
  void KeepLabelsApart();
  void OnLateUpdate() override;
  void LateUpdateEvent();
  void OnSetCameraFollowEvent(const SetCameraFollowEventArgs& follow);
  void OnRequestResetCameraPositionEvent();

  bool IsFollowing() const { return EnabledFollow && FollowTargetCursor; }
  void ResumeFollowing();
  void NoteLayersHoldingTarget();
  // For a view that stands across at x, or as near as the parts let it stand: the width of all the parts of the
  // layers that hold the target, and the heights of those that it spans.
  std::optional<Rect> LimitsAt(float x) const;
  void EaseViewLimits();
  Vec2 WithinLimits(Vec2 position) const;
  Vec2 AimPoint() const { return FollowTargetCursor->DrawPosition() + m_offsetValue + kUp * HeightOffset; }
  FollowAxis::Sight SightAlong(int axis) const;
  void FollowSideways();
  void FollowUpAndDown();
  void PlaceHolders(Vec2 position);

  Routine ExcuteFollowCamera_X();
  Routine ExcuteFollowCamera_Y();
  Routine ExcuteShakeScreen(float time, float strength);
  Routine ExcuteScaleScreen(float time, float strength);
  Routine ExcuteForceMoveCamera(Vec2 end, float time);
  Routine ExcuteForceSetCameraSize(float size, float time);

  Ref<Camera> m_scaleCamera;
  Ref<SceneObject> m_tfshake;
  // Characters animate inside the first, and level pieces come to life inside the second.
  Ref<BoxCollider> m_colliderCheckEnemy;
  Ref<BoxCollider> m_colliderCamera;

  // From the character to the centre of the view.
  Vec2 m_offsetValue;
  std::vector<ViewLayer> m_viewLayers;
  std::optional<Rect> m_drawn;
  std::vector<bool> m_holdsTarget;  // of each layer
  std::optional<Rect> m_viewLimits;
  FollowAxis m_followX;
  FollowAxis m_followY;
  float m_cachedVelocity_X = 0;    // the way the target faced in the last frame
  float m_moveVelocityTime_X = 0;  // how long it has been moving sideways
  bool m_carriesListener = false;

  float m_cameraSize = 6;
  Curve m_acvScale;               // the zoom's factor over a pulse
  RandomStream m_shakeRandom{1};  // seeded when the camera starts
  Vec2 m_cachedCameraPosition;
  CallbackList<Vec2> DUpdatePosition;

  RoutineSlot m_corFollowCameraX;
  RoutineSlot m_corFollowCameraY;
  RoutineSlot m_corShake;
  RoutineSlot m_corScale;
  RoutineSlot m_corForceMoveCamera;
  RoutineSlot m_corForceSetCameraSize;
};

}  // namespace qv
