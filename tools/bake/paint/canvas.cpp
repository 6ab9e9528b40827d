/*
 * Blends colours into a grid of premultiplied pixels. Index settles for each read or write whether
 * a coordinate lies in the grid, wraps, or falls outside and is ignored. Put also widens the
 * painted box, which Draw and Clear walk instead of the whole canvas.
 */
#include "bake/paint/canvas.h"

#include <glm/common.hpp>

namespace qv::bake::art {
namespace {

// A tiling span longer than the canvas is cut to one period about its middle, so -4 to 20 on 16
// pixels becomes 0 to 16.
void ClipSpan(int& from, int& to, int size, bool tiles) {
  if (!tiles) {
    from = std::max(from, 0);
    to = std::min(to, size);
  } else if (to - from > size) {
    from += (to - from - size) / 2;
    to = from + size;
  }
}

Rgba Combine(Rgba below, Rgba paint, PaintMode mode) {
  switch (mode) {
    case PaintMode::Over: return paint + below * (1 - paint.a);
    case PaintMode::Cut: return below * (1 - paint.a);
    case PaintMode::Inside: return paint * below.a + below * (1 - paint.a);
    case PaintMode::Behind: return below + paint * (1 - below.a);
    case PaintMode::Add: break;
  }
  const float alpha = paint.a + below.a * (1 - paint.a);
  // Light adds up, but no channel may pass alpha, or the premultiplied pixel would turn brighter
  // than white.
  return glm::min(below + paint, Rgba(alpha));
}

}  // namespace

Canvas::Canvas(int width, int height, bool tilesX, bool tilesY)
    : m_width(width),
      m_height(height),
      m_tilesX(tilesX),
      m_tilesY(tilesY),
      m_pixels(static_cast<size_t>(width * height), Rgba(0)) {}

Vec2 Canvas::Period() const { return Vec2(m_tilesX ? m_width : 0, m_tilesY ? m_height : 0); }

PixelArea Canvas::Clip(PixelArea area) const {
  ClipSpan(area.Left, area.Right, m_width, m_tilesX);
  ClipSpan(area.Bottom, area.Top, m_height, m_tilesY);
  return area;
}

int Canvas::Index(int x, int y) const {
  if (x < 0 || x >= m_width) {
    if (!m_tilesX) return -1;
    // The second remainder brings a negative x into range: -1 on 16 columns gives 15.
    x = (x % m_width + m_width) % m_width;
  }
  if (y < 0 || y >= m_height) {
    if (!m_tilesY) return -1;
    y = (y % m_height + m_height) % m_height;
  }
  return y * m_width + x;
}

Rgba Canvas::At(int x, int y) const {
  const int index = Index(x, y);
  if (index < 0 || m_pixels[index].a <= 0) return Rgba(0);
  const Rgba pixel = m_pixels[index];
  return pixel / Rgba(pixel.a, pixel.a, pixel.a, 1);
}

float Canvas::AlphaAt(int x, int y) const {
  const int index = Index(x, y);
  return index < 0 ? 0 : m_pixels[index].a;
}

void Canvas::Put(int x, int y, Rgba color, PaintMode mode) {
  const int index = Index(x, y);
  // Written this way round, the test also refuses an alpha that is not a number.
  if (index < 0 || !(color.a > 0)) return;
  color = glm::clamp(color, 0.f, 1.f);
  m_pixels[index] = Combine(m_pixels[index], color * Rgba(color.a, color.a, color.a, 1), mode);
  if (m_painted.Empty()) m_painted = {x, y, x + 1, y + 1};
  // The box keeps unwrapped coordinates, so on a tiling canvas it can reach past the edges.
  m_painted = {std::min(m_painted.Left, x), std::min(m_painted.Bottom, y), std::max(m_painted.Right, x + 1),
               std::max(m_painted.Top, y + 1)};
}

void Canvas::Draw(const Canvas& layer, float opacity, PaintMode mode) {
  Clip(layer.Painted()).ForEach([&](int x, int y) { Put(x, y, layer.At(x, y) * Rgba(1, 1, 1, opacity), mode); });
}

void Canvas::Clear() {
  Clip(m_painted).ForEach([this](int x, int y) { m_pixels[Index(x, y)] = Rgba(0); });
  m_painted = {};
}

Bitmap Canvas::ToBitmap(PixelArea area) const {
  Bitmap bitmap(area.Right - area.Left, area.Top - area.Bottom);
  area.ForEach([&](int x, int y) {
    const Rgba color = At(x, y);
    // Flips the rows: the area's top row goes to row 0 of the bitmap.
    bitmap.At(x - area.Left, area.Top - 1 - y) = Color{color.r, color.g, color.b, color.a}.ToPixel();
  });
  return bitmap;
}

}  // namespace qv::bake::art
