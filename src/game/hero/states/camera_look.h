// Holding the stick up or down for a moment makes the camera look that way.
#pragma once

#include "engine/core/step_timer.h"

namespace qv {

class CameraLook {
 public:
  // How long the stick must be held before the view moves.
  static constexpr float LookUpCDTime = 0.3f;

  // `direction` is 1 for up, -1 for down, and 0 to look ahead.
  void Step(int direction, float step);
  void Restart() {
    CurrentLookUpCDTime.Reset();
    CurrentLookDownCDTime.Reset();
  }
  static void LookAhead();

 private:
  // How long the stick has been held up, or down, without a break.
  StepTimer CurrentLookUpCDTime;
  StepTimer CurrentLookDownCDTime;
};

}  // namespace qv
