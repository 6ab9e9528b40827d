// The surface that paintings are made on: floating-point pixels, rows counted upward, wrapping where it tiles.
#pragma once

#include "bake/paint/expression.h"
#include "engine/core/bitmap.h"

namespace qv::bake::art {

enum class PaintMode {
  Over,
  Add,     // light
  Cut,     // erases
  Inside,  // only where there is paint already
  Behind,
};

// Pixel columns [left, right) and rows [bottom, top).
struct PixelArea {
  int left = 0, bottom = 0, right = 0, top = 0;

  bool Empty() const { return left >= right || bottom >= top; }
  PixelArea Grown(int margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int y = bottom; y < top; ++y) {
      for (int x = left; x < right; ++x) visit(x, y);
    }
  }
};

class Canvas {
 public:
  Canvas(int width, int height, bool tilesX, bool tilesY);

  // The length after which the picture repeats; zero along an axis that does not tile.
  Vec2 Period() const;
  // The part of `area` worth visiting: no pixel outside the canvas, and none twice.
  PixelArea Clip(PixelArea area) const;
  // Holds everything painted since the last Clear.
  PixelArea Painted() const { return m_painted; }

  // Colours go in and come out with straight alpha. Beyond an edge that does not tile there is nothing.
  Rgba At(int x, int y) const;
  float AlphaAt(int x, int y) const;
  bool Contains(int x, int y) const { return Index(x, y) >= 0; }
  void Put(int x, int y, Rgba color, PaintMode mode);

  void Draw(const Canvas& layer, float opacity, PaintMode mode);
  void Clear();
  Bitmap ToBitmap(PixelArea area) const;

 private:
  int Index(int x, int y) const;

  int m_width;
  int m_height;
  bool m_tilesX;
  bool m_tilesY;
  std::vector<Rgba> m_pixels;  // premultiplied
  PixelArea m_painted;
};

}  // namespace qv::bake::art
