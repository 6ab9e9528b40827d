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
  int Left = 0, Bottom = 0, Right = 0, Top = 0;

  bool Empty() const { return Left >= Right || Bottom >= Top; }
  PixelArea Grown(int margin) const { return {Left - margin, Bottom - margin, Right + margin, Top + margin}; }

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int y = Bottom; y < Top; ++y) {
      for (int x = Left; x < Right; ++x) visit(x, y);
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
