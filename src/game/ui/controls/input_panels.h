// The places and sizes of the on-screen controls, as the player has laid them out.
//
// Each control keeps its place from its own corner of the screen, or from the one across the middle where it was laid
// out wholly past the middle, in layout units, on every screen; it lies whole on the screen, clear of the status
// display and of the layout editor's toolbar, and clear of the controls that lie nearer their corners. Play and the
// layout editor place them alike, so that the editor shows each where play puts it.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/event/event.h"

namespace qv {

class RectTransform;

// The stored layout has changed.
struct RequestUpdateInputPanelPositionEventArgs : Event<RequestUpdateInputPanelPositionEventArgs> {};

// Takes a stored size, from 0 to 1.
float InputPanelScale(float size);

// The layout editor's toolbar with its close button, in layout units from the top middle of the screen's safe area.
inline constexpr Rect kLayoutToolbar{{-430, -230}, {452, -10}};

// Where no control may lie, in pixels: the parts of the status display, as they stand when it is in view, and the
// layout editor's toolbar. `area` is the screen's safe area that the controls are laid out in.
std::vector<Rect> ControlsKeepOut(const RectTransform& area);

// Where a control's middle, at `point` in an area `from` large, stands in one `to` large: as far, on each axis, from
// the edge that it is carried from. That is the edge of its own corner (`own`: 0 for the left or the bottom, 1 for the
// right or the top), unless all of the control, `half` its size each way from its middle, lies past the middle of the
// area from that edge: then it was laid out by the other one.
Vec2 FromOwnCorner(Vec2 point, Vec2 from, Vec2 to, Vec2 own, Vec2 half);

// The place nearest `wanted`, of its size, that lies whole in `screen` and covers none of `taken` (edges may touch);
// when there is none, `wanted` moved into `screen`.
Rect NearestClear(const Rect& wanted, const Rect& screen, std::span<const Rect> taken);

// The size, in layout units, of the area that the panel is laid out in.
Vec2 LayoutArea(const SceneObject& panel);
// The panel's local place in this area for `place`, its local place in an area `from` large.
Vec2 CarriedPlace(const SceneObject& panel, Vec2 place, Vec2 from);

// Moves a panel by as little as it takes to lie whole in the screen's safe area and cover none of `taken`.
void MoveClear(SceneObject& panel, std::span<const Rect> taken);

// Puts each panel at its place, laid out in an area `from` large, and moves it clear of `keepOut` and of the panels
// that lie nearer their corners of the screen. The panels are scaled already.
void PlacePanels(std::span<SceneObject* const> panels, std::span<const Vec2> places, Vec2 from,
                 std::span<const Rect> keepOut);

}  // namespace qv
