// Fills a shape on the canvas: colour or dithered gradient, lighting, pattern, and a hard, rough or soft edge.
#pragma once

#include "bake/paint/canvas.h"
#include "bake/paint/shapes.h"

namespace qv::bake::art {

// What a statement inherits from the groups around it.
struct Hand {
  Canvas* canvas = nullptr;
  Affine placement{};  // from points of the painting to pixels of the canvas
  PaintMode mode = PaintMode::Over;
  float opacity = 1;
  bool smooth = false;  // anti-aliased and undithered, for art that is not pixel art
};

struct Paint {
  std::vector<Rgba> colors;
  Options options;
  Noise noise;
  bool glows = false;
};

void FillShape(const Shape& shape, const Paint& paint, const Hand& hand);

}  // namespace qv::bake::art
