/*
 * Fits the game's picture into the window and converts points between the two, which count y in
 * opposite directions.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kLargestSide = 8192;

}  // namespace

void Screen::SetResolution(IVec2 size) {
  m_resolution = IVec2(Clamp(size.x, 1, kLargestSide), Clamp(size.y, 1, kLargestSide));
}

// The smaller ratio keeps the whole picture visible, with bars on the other sides: 1280x720 in a
// 1280x1024 window lies at (0, 152). A side is at least 1 pixel, so WindowToScreen never divides
// by zero.
Rect Screen::AreaInWindow() const {
  const Vec2 ratio = Vec2(WindowSize) / Vec2(Size());
  const Vec2 fitted = Vec2(Size()) * std::min(ratio.x, ratio.y);
  const IVec2 size(std::max(RoundToInt(fitted.x), 1), std::max(RoundToInt(fitted.y), 1));
  const IVec2 corner = (WindowSize - size) / 2;
  return {Vec2(corner), Vec2(corner + size)};
}

Vec2 Screen::WindowToScreen(Vec2 point) const {
  const Rect area = AreaInWindow();
  return Vec2(point.x - area.Min.x, area.Max.y - point.y) * Vec2(Size()) / area.Size();
}

Vec2 Screen::ScreenToWindow(Vec2 point) const {
  const Rect area = AreaInWindow();
  const Vec2 scaled = point * area.Size() / Vec2(Size());
  return {area.Min.x + scaled.x, area.Max.y - scaled.y};
}

}  // namespace qv
