/*
 * A new order stops the slide in progress, and a routine then moves the left wing and mirrors the
 * right one to it. The way is blocked for the whole slide and is freed only when an opening one
 * ends.
 */
#include "game/world/mechanisms/metal_door_item.h"

#include "game/events/ui_events.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"

namespace qv {
namespace {

constexpr Vec2 kOpenWing{-3.1f, 0};
constexpr Vec2 kClosedWing{-1.1f, 0};
constexpr float kWingSpeed = 10;  // units per second
constexpr SoundCue kOpen{.Path = "Sounds/Environment/OpenMetalDoor.mp3", .StartTime = 0.05f};
constexpr SoundCue kClose{.Path = "Sounds/Environment/CloseMetalDoor.mp3", .StartTime = 0.03f};

}  // namespace

void MetalDoorItem::Describe(Fields& fields) {
  fields("Collider", m_collider);
  fields("LeftDoor", m_tfLeftDoor);
  fields("RightDoor", m_tfRightDoor);
  fields("CloseEffect", m_goCloseEffect);
  fields("Status", Status);
}

void MetalDoorItem::StartOrStopDoorAnimation(bool run, bool status) {
  m_corDoor.Stop();
  if (!run) return;
  // Set before the wings move, so Status tells where the door is heading and IsMoving whether it
  // is still on its way.
  Status = status;
  m_corDoor.Start(*this, Slide(status));
}

// A door told what it already is moves nowhere and makes no sound, but still blocks or frees the way.
Routine MetalDoorItem::Slide(bool open) {
  m_collider->SetActive(true);
  if (m_goCloseEffect) m_goCloseEffect->SetActive(false);
  // Starting from where the wing stands lets a reversed door turn round without a jump. The full 2
  // units take 0.2 seconds, and half of them 0.1.
  const Vec2 start = m_tfLeftDoor->LocalPosition();
  const Vec2 end = open ? kOpenWing : kClosedWing;
  const float seconds = Distance(start, end) / kWingSpeed;
  if (seconds > 0) (open ? kOpen : kClose).Play(Position());
  if (seconds > 0) {
    co_await Tween(seconds, [&](float done) {
      m_tfLeftDoor->SetLocalPosition(Lerp(start, end, done));
      m_tfRightDoor->SetLocalPosition({-m_tfLeftDoor->LocalPosition().x, m_tfLeftDoor->LocalPosition().y});
    });
  }
  m_tfLeftDoor->SetLocalPosition(end);
  // This also runs when there was nothing to slide, and so brings the right wing into line with
  // the left.
  m_tfRightDoor->SetLocalPosition({-end.x, end.y});
  m_collider->SetActive(!open);
  if (!open && seconds > 0 && m_goCloseEffect) m_goCloseEffect->SetActive(true);
  Fire(RequestShowCurrentInterActiveTipEventArgs{}, this);
}

}  // namespace qv
