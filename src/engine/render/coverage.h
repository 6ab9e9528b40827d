// Finds where a picture has anything to show. Without a graphics card every drawn pixel costs the same, transparent
// or not, and backdrops are half air.
#pragma once

#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace qv {

struct Patch {
  Rect Area;           // texels from the picture's top left
  bool Solid = false;  // hides what is behind it, so it needs no blending

  bool operator==(const Patch&) const = default;
};

// Rectangles that do not overlap and together hold every visible pixel.
std::vector<Patch> FindPatches(const Bitmap& picture);

}  // namespace qv
