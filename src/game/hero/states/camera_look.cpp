/*
 * Runs one hold timer for each direction and, once one passes LookUpCDTime, shifts the camera's
 * HeightOffset step by step within its limits; in any other step the offset goes straight to 0.
 */
#include "game/hero/states/camera_look.h"

#include "game/services/camera/camera_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

constexpr float kLookSpeed = 4;
constexpr float kLookDistance = 4;

float& HeightOffset() { return MyGameEntry::MyCamera->HeightOffset; }

void Look(float direction, float step) {
  // At speed 4, a hold takes the offset from 0 to the limit of 4 in one second.
  HeightOffset() = Clamp(HeightOffset() + direction * kLookSpeed * step, -kLookDistance, kLookDistance);
}

}  // namespace

void CameraLook::Step(int direction, float step) {
  direction > 0 ? CurrentLookUpCDTime.Tick() : CurrentLookUpCDTime.Reset();
  direction < 0 ? CurrentLookDownCDTime.Tick() : CurrentLookDownCDTime.Reset();
  if (CurrentLookUpCDTime.HasPassed(LookUpCDTime)) return Look(1, step);
  if (CurrentLookDownCDTime.HasPassed(LookUpCDTime)) return Look(-1, step);
  LookAhead();
}

void CameraLook::LookAhead() { HeightOffset() = 0; }

}  // namespace qv
