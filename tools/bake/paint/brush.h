// Fills a shape on the canvas: colour or dithered gradient, lighting, pattern, and a hard, rough or soft edge.
#pragma once

#include "bake/paint/canvas.h"
#include "bake/paint/shapes.h"

namespace qv::bake::art {

// What a statement inherits from the groups around it.
struct Hand {
  Canvas* Surface = nullptr;
  Affine Placement{};  // from points of the painting to pixels of the canvas
  PaintMode Mode = PaintMode::Over;
  float Opacity = 1;
  bool Smooth = false;  // anti-aliased and undithered, for art that is not pixel art
};

struct Paint {
  std::vector<Rgba> Colors;
  Options Settings;
  Noise Grain;
  bool Glows = false;
};

void FillShape(const Shape& shape, const Paint& paint, const Hand& hand);

}  // namespace qv::bake::art
