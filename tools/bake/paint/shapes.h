// The shapes of the painting language, each as the distance from any point to its edge.
#pragma once

#include <functional>

#include "bake/paint/noise.h"
#include "bake/paint/statement.h"

namespace qv::bake::art {

struct Shape {
  struct Probe {
    float Distance = 0;  // negative inside
    float Radius = 0;    // how thick the shape is here, which sets how a solid curves
  };

  Vec2 Low{0, 0};
  Vec2 High{0, 0};
  std::function<Probe(Vec2)> Measure;
  bool Solid = false;  // shaded as a rounded body unless it is painted "flat"
};

struct ShapeRequest {
  // The argument at `index`; throws when there is none.
  const Value& Argument(size_t index) const;

  std::vector<Value> Arguments;  // without the colour
  Options Settings;
  Noise Grain;
  Vec2 SpriteLow;
  Vec2 SpriteHigh;
};

bool IsShape(std::string_view verb);
Shape MakeShape(std::string_view verb, const ShapeRequest& request);

}  // namespace qv::bake::art
