/*
 * Turns the positions of one pointer into enter, exit, down, up, click and drag notices. Press
 * looks upward from the hit object for two separate targets, one for the press and one for a drag,
 * and Move, Lift and Cancel work on those until they are let go. Any notice may hide or destroy
 * objects, so targets are held as Refs and looked at again after each step that notifies. Hover,
 * EndPress and EndDrag change the tracker's state before they notify, so a handler that calls back
 * in finds it up to date.
 */
#include "engine/ui/pointer_tracker.h"

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace qv {
namespace {

constexpr float kDragThreshold = 8;  // screen pixels

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  for (; object; object = object->Parent()) {
    bool found = false;
    ForEachEnabled<Handler>(*object, [&](Handler&) { found = true; });
    if (found) return object;
  }
  return nullptr;
}

// The target is a copy, so it stays the same if a handler changes the tracker's members. It is
// tested again before each handler, because the one before may have destroyed the object.
template <class Handler>
void Notify(Ref<SceneObject> target, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
  if (!target) return;
  ForEachEnabled<Handler>(*target, [&](Handler& handler) {
    if (target) Guarded("A pointer notice", [&] { (handler.*notice)(event); });
  });
}

bool IsShown(const SceneObject* object) { return object && object->IsActiveInHierarchy(); }

}  // namespace

void PointerTracker::Press(Vec2 position, SceneObject* hit) {
  // Both targets are found before the old press and drag end, since the notices of those may
  // destroy `hit`.
  const Ref<SceneObject> pressed = NearestWith<PressHandler>(hit);
  const Ref<SceneObject> dragTarget = NearestWith<DragHandler>(hit);
  EndPress();
  EndDrag();
  m_event.Position = m_event.PressPosition = position;
  m_event.Delta = {};
  Hover(pressed);
  m_pressed = pressed;
  m_pressesSomething = pressed != nullptr;
  m_dragTarget = dragTarget;
  m_isDown = true;
  m_hasLostAHold = false;
  Notify(m_pressed, &PressHandler::OnPointerDown, m_event);
}

void PointerTracker::Move(Vec2 position, SceneObject* hit) {
  m_event.Delta = position - std::exchange(m_event.Position, position);
  Hover(NearestWith<PressHandler>(hit));
  if (!IsShown(m_dragTarget) || m_event.Delta == Vec2()) return;
  if (!m_dragging) {
    // The distance is taken from where the pointer came down, not from the last move: 6 pixels
    // right and 6 up make about 8.5 and start a drag, while 7 to one side do not.
    if (Distance(position, m_event.PressPosition) < kDragThreshold) return;
    m_dragging = true;
    // A list that starts to scroll takes the finger from the button that it came down on.
    if (m_pressed != m_dragTarget) EndPress();
    Notify(m_dragTarget, &DragHandler::OnBeginDrag, m_event);
  }
  Notify(m_dragTarget, &DragHandler::OnDrag, m_event);
}

void PointerTracker::Lift(Vec2 position, SceneObject* hit) {
  const Ref<SceneObject> under = hit;
  // The last step counts as a move, so it can still change the hovered object or start a drag,
  // which rules out a click.
  Move(position, hit);
  const Ref<SceneObject> pressed = m_pressed;
  const bool clicked = !m_dragging && pressed == m_hovered;
  m_isDown = m_hasLostAHold = false;
  EndPress();
  // Checked after the up, whose handler may have hidden the object. It also rejects a press on
  // nothing, where `pressed` and m_hovered are both null and so compare equal.
  if (clicked && IsShown(pressed)) Notify(pressed, &PressHandler::OnPointerClick, m_event);
  if (m_dragging) Notify(NearestWith<DragHandler>(under), &DragHandler::OnDrop, m_event);
  EndDrag();
  // A lifted finger is over nothing any more, but the mouse goes on hovering.
  if (Id() != kMousePointer) Hover(nullptr);
}

void PointerTracker::Cancel() {
  m_isDown = m_hasLostAHold = false;
  EndPress();
  EndDrag();
  Hover(nullptr);
}

void PointerTracker::TurnWheel(float notches, SceneObject* hit) {
  // A copy keeps the wheel's notches out of the notices that follow.
  PointerEvent event = m_event;
  event.Wheel = notches;
  Notify(NearestWith<DragHandler>(hit), &DragHandler::OnWheel, event);
}

void PointerTracker::DropHidden() {
  // m_pressed is null both when nothing was pressed and when the pressed object was destroyed;
  // m_pressesSomething tells the two apart, so a destroyed one counts as a lost hold.
  if (m_pressesSomething && !IsShown(m_pressed)) {
    m_hasLostAHold = m_isDown;
    EndPress();
  }
  if (!IsShown(m_dragTarget)) EndDrag();
  if (!IsShown(m_hovered)) Hover(nullptr);
}

void PointerTracker::TakeBackHeld(SceneObject* hit) {
  if (!m_hasLostAHold || m_pressed) return;
  SceneObject* held = NearestWith<PressHandler>(hit);
  if (!held) return;
  bool takesBack = false;
  ForEachEnabled<PressHandler>(*held, [&](PressHandler& handler) { takesBack |= handler.TakesBackAHeldPointer(); });
  // The new press starts at the current position, so the drag threshold is measured from there.
  // Press also clears the lost hold; if no handler takes the pointer back, the hold stays open for
  // a later try.
  if (takesBack) Press(m_event.Position, hit);
}

void PointerTracker::Hover(SceneObject* target) {
  if (m_hovered == target) return;
  Notify(std::exchange(m_hovered, target), &PressHandler::OnPointerExit, m_event);
  Notify(m_hovered, &PressHandler::OnPointerEnter, m_event);
}

void PointerTracker::EndPress() {
  m_pressesSomething = false;
  Notify(std::exchange(m_pressed, nullptr), &PressHandler::OnPointerUp, m_event);
}

void PointerTracker::EndDrag() {
  const Ref<SceneObject> target = std::exchange(m_dragTarget, nullptr);
  // A drag that stayed under the threshold sent no begin, so it gets no end.
  if (std::exchange(m_dragging, false)) Notify(target, &DragHandler::OnEndDrag, m_event);
}

}  // namespace qv
