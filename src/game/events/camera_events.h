// The play camera, the map cameras and the effects that cover the screen.
#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "framework/event/event.h"

namespace qv {

class RoomDoorItem;
class SceneObject;

struct SetCameraFollowEventArgs : Event<SetCameraFollowEventArgs> {
  bool Enabled = false;
  SceneObject* Body = nullptr;
  SceneObject* BodyForwardCursor = nullptr;  // the point ahead of the body that is followed
};
struct RequestStopCameraFollowEventArgs : Event<RequestStopCameraFollowEventArgs> {};
struct RequestResetCameraPositionEventArgs : Event<RequestResetCameraPositionEventArgs> {};
struct RequestForceMoveCameraEventArgs : Event<RequestForceMoveCameraEventArgs> {
  bool Value = false;  // start or stop
  Vec2 TargetPosition;
  float Time = 0;
};
struct RequestForceSetCameraSizeEventArgs : Event<RequestForceSetCameraSizeEventArgs> {
  bool Value = false;  // start or stop
  float Size = 0;
  float Time = 0;
};
struct RequestShakeScreenEffectEventArgs : Event<RequestShakeScreenEffectEventArgs> {
  float Time = 0;
  float Strength = 0;
};
struct RequestSetRoomCameraDataEventArgs : Event<RequestSetRoomCameraDataEventArgs> {
  RoomDoorItem* Room = nullptr;
};

// Screen effects.
struct RequestEnableDepthOfFieldEffectEventArgs : Event<RequestEnableDepthOfFieldEffectEventArgs> {};
struct RequestDisableDepthOfFieldEffectEventArgs : Event<RequestDisableDepthOfFieldEffectEventArgs> {};
struct RequestExcuteChromaticEffectEventArgs : Event<RequestExcuteChromaticEffectEventArgs> {
  bool Enable = false;  // false only stops a running ramp
  bool Value = false;   // whether the effect stays on after the ramp
  float Time = 0;
  float StartValue = 0;
  float EndValue = 0;
};
struct EnableScreenColorFadeEventArgs : Event<EnableScreenColorFadeEventArgs> {
  bool Enable = false;
  float FadeTime = 0;
  Color FadeColor;
  const Curve* FadeCurve = nullptr;  // none for the status panel's own
};
struct RequestCloseScreenMaskEventArgs : Event<RequestCloseScreenMaskEventArgs> {
  Callback<void()> CallBack;  // runs once the mask is gone
};

// The map view.
struct RequestEnableMapCameraEventArgs : Event<RequestEnableMapCameraEventArgs> {};
struct RequestDisableMapCameraEventArgs : Event<RequestDisableMapCameraEventArgs> {};
struct RequestMoveMapCameraEventArgs : Event<RequestMoveMapCameraEventArgs> {
  Vec2 MoveOffset;
};
struct RequestSetMapCameraSizeOffsetEventArgs : Event<RequestSetMapCameraSizeOffsetEventArgs> {
  float SizeOffset = 0;  // negative zooms in
};
struct RequestResetMapCameraSizeEventArgs : Event<RequestResetMapCameraSizeEventArgs> {};
struct RequestUpdateMiniObjectSizeByMapCameraEventArgs : Event<RequestUpdateMiniObjectSizeByMapCameraEventArgs> {};
struct RequestResetMiniObjectSizeEventArgs : Event<RequestResetMiniObjectSizeEventArgs> {};

}  // namespace qv
