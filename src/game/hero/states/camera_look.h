// Holding the stick up or down for a moment makes the camera look that way.
#pragma once

namespace qv {

class CameraLook {
 public:
  // `direction` is 1 for up, -1 for down, and 0 to look ahead.
  void Step(int direction, float step);
  void Restart() { m_heldSeconds = 0; }
  static void LookAhead();

 private:
  int m_direction = 0;
  float m_heldSeconds = 0;
};

}  // namespace qv
