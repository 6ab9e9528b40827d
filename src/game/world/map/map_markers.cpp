/*
 * Scales map markers with the world map's zoom and drives their pulsing. An enabled marker answers
 * zoom events by reading the size of the map's marker camera, and a reset event by returning to
 * scale 1. A pulse is advanced once a frame by its owner, which writes the value as opacity or
 * scale.
 */
#include "game/world/map/map_markers.h"

#include <cmath>

#include "game/events/camera_events.h"
#include "game/shell/my_game_entry.h"
#include "game/world/map/map_component.h"

namespace qv {
namespace {

// The zoom of the mini-map, at which markers have their own size.
constexpr float kNaturalZoom = 24;
constexpr float kPulseStep = 0.02f;

}  // namespace

void MiniMapObject::OnEnabled() {
  m_subscriptions.Add<RequestSetMapCameraSizeOffsetEventArgs>(this, &MiniMapObject::FollowZoom);
  m_subscriptions.Add<RequestUpdateMiniObjectSizeByMapCameraEventArgs>(this, &MiniMapObject::FollowZoom);
  m_subscriptions.Add<RequestResetMiniObjectSizeEventArgs>(this, [this] { SetScale(1); });
}

void MiniMapObject::Reveal() {
  Object().SetActive(true);
  if (m_tfParent) m_tfParent->SetActive(true);
}

// A camera size of 48 gives scale 2, so a marker grows as the view widens.
void MiniMapObject::FollowZoom() { SetScale(MyGameEntry::MyMap->MapMiniObjectSize() / kNaturalZoom); }

void MarkerPulse::Describe(Fields& fields) {
  fields("MinValue", MinValue);
  fields("MaxValue", MaxValue);
  fields("Speed", Speed);
}

float MarkerPulse::Advance() {
  // The step is fixed, so the pace follows the frame rate. The sine is mapped from -1..1 to 0..1:
  // a sine of 0 gives 0.7 between 0.4 and 1.
  Time += kPulseStep;
  return std::lerp(MinValue, MaxValue, (std::sin(Time * Speed) + 1) / 2);
}

void MiniObjectFade::Describe(Fields& fields) {
  fields("Renderer", m_spr);
  m_pulse.Describe(fields);
}

void MinObjectScaleAnimation::Describe(Fields& fields) {
  fields("Target", m_tfTarget);
  m_pulse.Describe(fields);
}

}  // namespace qv
