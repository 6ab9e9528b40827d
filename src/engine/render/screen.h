// The picture that the game draws, and where it lies in the window. The picture has the resolution that the player
// chose; the window may have any size, and shows it as large as fits. Screen pixels count from the bottom left.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace qv {

// The numbers are stored in the player's settings.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen : public Service<Screen> {
 public:
  explicit Screen(IVec2 windowSize) : WindowSize(windowSize) {}

  // The window's size, until a resolution is set.
  IVec2 Size() const { return m_resolution.value_or(WindowSize); }
  int Width() const { return Size().x; }
  int Height() const { return Size().y; }
  void SetResolution(IVec2 size);
  // The part of the screen that nothing covers, which in a window is all of it.
  Rect SafeArea() const { return {{0, 0}, Vec2(Size())}; }

  // Window pixels count from the top left.
  Rect AreaInWindow() const;
  Vec2 WindowToScreen(Vec2 point) const;
  Vec2 ScreenToWindow(Vec2 point) const;

  IVec2 WindowSize;  // kept up to date by the engine
  // A window does not turn; the choice is kept for those who ask.
  ScreenOrientation Orientation = ScreenOrientation::LandscapeLeft;
  // Whether the picture turns with the device when Orientation changes, which it never does in a window.
  bool Turns = false;
  // Frames a second that a visible window does not exceed; 0 or less leaves it to the display.
  int TargetFrameRate = 60;

 private:
  std::optional<IVec2> m_resolution;
};

}  // namespace qv
