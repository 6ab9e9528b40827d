// The places and sizes of the on-screen controls, as the player has laid them out.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/event/event.h"

namespace qv {

// The stored layout has changed.
struct RequestUpdateInputPanelPositionEventArgs : Event<RequestUpdateInputPanelPositionEventArgs> {};

// Takes a stored size, from 0 to 1.
float InputPanelScale(float size);

// Where the status display's buttons are on the screen, in pixels; none while it is closed.
std::vector<Rect> HudButtonAreas();
// Moves a control, by as little as it takes, to lie whole in the screen's safe area and below every one of those
// buttons that it would cover. Its stored place is left as it is, so that it comes back where the player put it on a
// screen that has room there.
void KeepOnScreen(SceneObject& panel, std::span<const Rect> taken);

}  // namespace qv
