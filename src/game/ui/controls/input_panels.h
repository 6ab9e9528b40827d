// The places and sizes of the on-screen controls, as the player has laid them out.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/event/event.h"

namespace qv {

// The stored layout has changed.
struct RequestUpdateInputPanelPositionEventArgs : Event<RequestUpdateInputPanelPositionEventArgs> {};

// Takes a stored size, from 0 to 1.
float InputPanelScale(float size);

}  // namespace qv
