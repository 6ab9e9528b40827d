#include "game/hero/states/camera_look.h"

#include <utility>

#include "game/services/camera/camera_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

constexpr float kLookUpCDTime = 0.3f;
constexpr float kLookSpeed = 4;
constexpr float kLookDistance = 4;

float& HeightOffset() { return MyGameEntry::MyCamera->HeightOffset; }

}  // namespace

void CameraLook::Step(int direction, float step) {
  if (std::exchange(m_direction, direction) != direction) Restart();
  if (direction != 0) m_heldSeconds += step;
  if (m_heldSeconds <= kLookUpCDTime) return LookAhead();
  HeightOffset() = Clamp(HeightOffset() + direction * kLookSpeed * step, -kLookDistance, kLookDistance);
}

void CameraLook::LookAhead() { HeightOffset() = 0; }

}  // namespace qv
