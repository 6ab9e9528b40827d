// How a level tells the map view how far it may move and zoom.
#pragma once

#include "framework/event/event.h"

namespace qv {

// In world units. The sizes are half the view's height.
struct SetMapCameraDataEventArgs : Event<SetMapCameraDataEventArgs> {
  int MinX = 0;
  int MaxX = 0;
  int MinY = 0;
  int MaxY = 0;
  int Offset = 0;  // by which the view may pass the limits
  int MinSize = 0;
  int MaxSize = 0;
};
// The hero has left an inner room, so the scene's own limits hold again.
struct RequestSetSceneMapCameraDataEventArgs : Event<RequestSetSceneMapCameraDataEventArgs> {};

}  // namespace qv
