/*
 * Prepares the fog and the map camera when the scene's behaviour starts, then serves the rooms by
 * moving one shared spiked channel. Rooms call SetPitfallChannel as their doors open, close or
 * turn, so the channel lies before one exit at a time.
 */
#include "game/world/magic_square/magic_square_controller.h"

#include "game/services/camera/camera_component.h"
#include "game/shell/my_game_entry.h"
#include "game/world/magic_square/magic_square_map_item.h"
#include "game/world/magic_square/magic_square_pitfall_item.h"
#include "game/world/map/map_events.h"
#include "game/world/map/random_map_mask.h"
#include "game/world/spawning/spawn_points.h"

namespace qv {
namespace {

constexpr float kDownTolerance = 1;  // degrees

}  // namespace

void MagicSquareController::Describe(Fields& fields) {
  fields("MapMask", MapMask);
  fields("PitfallChannel", m_tfPitfallChannel);
  fields("MapSize", MapSize);
  fields("MapCenter", MapCenter);
  fields("BlackBackGroundSizeOffset", m_blackBackGroundSizeOffset);
  fields("CameraMinX", cameraMinX);
  fields("CameraMaxX", cameraMaxX);
  fields("CameraMinY", cameraMinY);
  fields("CameraMaxY", cameraMaxY);
  fields("MaxMiniMapOffsetValue", MaxMiniMapOffsetValue);
}

void MagicSquareController::OnRequestStartSceneObjectBehaviourEvent() {
  if (MapMask) {
    MapMask->Object().SetActive(true);
    MapMask->SetSize(MapSize, m_blackBackGroundSizeOffset);
    MapMask->Object().SetPosition(MapCenter);
    MapMask->Excute();
  }
  // Both sizes are whole numbers, with the fraction cut off: a camera size of 8.5 gives a nearest
  // size of 8.
  const int nearest = std::max(static_cast<int>(MyGameEntry::MyCamera->CameraSize()), 0);
  // Half the height of the map, but no less than the nearest size. Limits of -150 and 150 give
  // 150, and the event then carries 170.
  const int widest = static_cast<int>(std::max(std::abs(cameraMaxY - cameraMinY) * 0.5f, static_cast<float>(nearest)));
  Fire(SetMapCameraDataEventArgs{.MinX = cameraMinX,
                                 .MaxX = cameraMaxX,
                                 .MinY = cameraMinY,
                                 .MaxY = cameraMaxY,
                                 .Offset = MaxMiniMapOffsetValue,
                                 .MinSize = nearest,
                                 .MaxSize = widest + 20},
       this);
}

void MagicSquareController::SetPitfallChannel(const MagicSquareMapItem& mapItem, bool status) {
  if (!m_tfPitfallChannel) return;
  const SceneObject& exit = mapItem.CheckPoint();
  const Vec2 way = exit.Position() - mapItem.Position();
  // The way runs from the room's middle to its exit. One that points down within the tolerance has
  // the channel put away even when status is true, so a channel left at another door goes too.
  if (!status || AngleBetween(way, {0, -1}) <= kDownTolerance) return m_tfPitfallChannel->SetActive(false);
  m_tfPitfallChannel->SetPosition(exit.Position());
  m_tfPitfallChannel->SetRotation(exit.Rotation());
  // Moved from one door to another, its spikes start afresh; put away, they keep the countdowns they had.
  if (m_tfPitfallChannel->IsActiveSelf()) {
    for (const auto& spikes : SwitchedOnBelow<MagicSquarePitfallItem>(*m_tfPitfallChannel)) spikes->ResetData();
  }
  // This comes last because the check above must still see whether the channel was already laid.
  m_tfPitfallChannel->SetActive(true);
}

}  // namespace qv
