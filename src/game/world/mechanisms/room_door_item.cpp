/*
 * Using the door only fires a request; the leaf opens when a consent naming this door comes back,
 * and OnOutEnd shuts it again. The x scale of the leaf holds the state of the swing, and Progress,
 * IsOpen and the start of the next swing are all read from it.
 */
#include "game/world/mechanisms/room_door_item.h"

#include "game/events/camera_events.h"
#include "game/events/level_events.h"
#include "game/services/sound_cue.h"
#include "game/services/tween.h"
#include "game/services/utilities/sound_extension.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {
namespace {

constexpr float kOpenWidth = 0.1f;
constexpr float kLeafSpeed = 4;

}  // namespace

void RoomDoorItem::Describe(Fields& fields) {
  fields("External", External);
  fields("CameraMinX", m_limits.MinX);
  fields("CameraMaxX", m_limits.MaxX);
  fields("CameraMinY", m_limits.MinY);
  fields("CameraMaxY", m_limits.MaxY);
  fields("MaxMiniMapOffsetValue", m_limits.Offset);
  fields("CameraMinSize", m_limits.MinSize);
  fields("CameraMaxSize", m_limits.MaxSize);
  fields("ExcuteMusic", m_excuteMusic);
  fields("MusicID", m_musicID);
  fields("DoorSide", m_tfDoorSide);
  fields("Curve", m_ac);
  fields("RoomEnter", m_tfRoomEnter);
  fields("LinkRoom", m_linkRoom);
  fields("OpenSoundPath", OpenSoundPath);
  fields("CloseSoundPath", CloseSoundPath);
  fields("TipTrigger", InterActiveTip);
}

void RoomDoorItem::OnRequestStartSceneObjectBehaviourEvent() {
  // Cleared first, so that a second start does not leave each handler registered twice.
  m_subscriptions.Clear();
  m_subscriptions.Add<AllowEnterRoomEventArgs>(this, [this](const auto& consent) {
    if (consent.Owner == this) OpenForHero();
  });
  m_subscriptions.Add<HeroEnterRoomSuccessEventArgs>(this, [this](const auto& arrival) {
    // The door that answers is the one the hero comes out of, because RoomWay is the arrival point
    // kept by its linked door.
    if (arrival.Door == RoomWay() && m_excuteMusic) PlayRoomMusic();
  });
  m_subscriptions.Add<RequestSetRoomCameraDataEventArgs>(this, [this](const auto& request) {
    if (request.Room == this) SendMapLimits();
  });
}

float RoomDoorItem::Progress() const { return std::clamp(m_tfDoorSide->LocalScale().x, kOpenWidth, 1.f); }

// The clamp in Progress makes this comparison exact: a leaf scaled to 0.05 reads as 0.1 and counts
// as open.
bool RoomDoorItem::IsOpen() const { return !IsRun() && Progress() <= kOpenWidth; }

void RoomDoorItem::EnableInterActive(ObjectBaseEntity& user) {
  if (IsUsable) Fire(RequestEnterRoomEventArgs{.Owner = this, .Room = m_linkRoom}, this);
}

void RoomDoorItem::ShowOrHideInterActiveTip(bool show) {
  if (IsUsable) IInterActive::ShowOrHideInterActiveTip(show);
}

void RoomDoorItem::OpenForHero() {
  // A leaf that is open or swinging is left alone, so a repeated consent neither restarts the
  // swing nor repeats its sound.
  if (External && !IsRun() && !IsOpen()) EnableDoor(true, kLeafSpeed);
}

void RoomDoorItem::OnOutEnd() {
  if (IsUsable && External) EnableDoor(false, kLeafSpeed);
}

void RoomDoorItem::PlayRoomMusic() const {
  if (m_musicID < 1) return SoundExtension::StopMusic();
  SoundExtension::PlayMusic(m_musicID);
}

void RoomDoorItem::SendMapLimits() {
  if (External) return Fire(RequestSetSceneMapCameraDataEventArgs{}, this);
  Fire(m_limits, this);
}

Routine RoomDoorItem::Swing(bool open, float speed) {
  const std::string& sound = open ? OpenSoundPath : CloseSoundPath;
  if (!sound.empty()) SoundCue{.Path = sound}.Play(Position());
  const float start = Progress();
  const float end = open ? kOpenWidth : 1;
  // Opening from full width takes 1 / 4 = 0.25 seconds at kLeafSpeed, and closing from 0.1 takes
  // 0.9 / 4 = 0.225.
  co_await Tween((open ? start : 1 - start) / speed, [&](float done) {
    // The clamp keeps a curve that overshoots from pushing the leaf beyond either end.
    m_tfDoorSide->SetLocalScale({Lerp(start, end, std::clamp(m_ac.Evaluate(done), 0.f, 1.f)), 1});
  });
  // The curve need not finish at 1, and IsOpen relies on the leaf reaching its exact end.
  m_tfDoorSide->SetLocalScale({end, 1});
}

}  // namespace qv
