/*
 * Cuts a picture into bands 8 texels high and each band into runs of cells of one kind,
 * see-through or solid, leaving out cells with nothing to show. Runs that line up from band to
 * band are joined into taller patches, so a large even area ends as few rectangles. Patches that
 * need blending come first in the result.
 */
#include "engine/render/coverage.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kCellWidth = 8;
constexpr int kBandHeight = 8;

// Looks one texel beyond the area, because filtering reaches that far.
bool HasAlphaOtherThan(const Bitmap& picture, const Rect& area, int alpha) {
  // Max lies just past the area, so it is the far neighbour already: for x from 8 to 16 this reads
  // texels 7 to 16.
  const IVec2 first = IVec2(area.Min) - 1;
  const IVec2 last(area.Max);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (picture.Contains(x, y) && picture.At(x, y).a != alpha) return true;
    }
  }
  return false;
}

std::vector<Patch> PatchesOfBand(const Bitmap& picture, const Rect& band) {
  if (!HasAlphaOtherThan(picture, band, 255)) return {{band, true}};
  std::vector<Patch> runs;
  for (float left = 0; left < band.Max.x; left += kCellWidth) {
    // The last cell may be narrower: a width of 20 gives 8, 8 and 4.
    const Rect cell{{left, band.Min.y}, {std::min(left + kCellWidth, band.Max.x), band.Max.y}};
    if (!HasAlphaOtherThan(picture, cell, 0)) continue;
    const bool solid = !HasAlphaOtherThan(picture, cell, 255);
    if (!runs.empty() && runs.back().Area.Max.x == left && runs.back().Solid == solid) {
      runs.back().Area.Max = cell.Max;
    } else {
      runs.push_back({cell, solid});
    }
  }
  return runs;
}

bool Continues(const Patch& upper, const Patch& lower) {
  // Only equal columns join, since the union must stay a rectangle.
  const bool sameColumns = upper.Area.Min.x == lower.Area.Min.x && upper.Area.Max.x == lower.Area.Max.x;
  return sameColumns && upper.Area.Max.y == lower.Area.Min.y && upper.Solid == lower.Solid;
}

}  // namespace

std::vector<Patch> FindPatches(const Bitmap& picture) {
  std::vector<Patch> patches;
  for (int top = 0; top < picture.Height(); top += kBandHeight) {
    const Rect band{Vec2(0, top), Vec2(picture.Width(), std::min(top + kBandHeight, picture.Height()))};
    for (const Patch& run : PatchesOfBand(picture, band)) {
      const auto above = std::ranges::find_if(patches, [&](const Patch& patch) { return Continues(patch, run); });
      if (above != patches.end()) {
        above->Area.Max = run.Area.Max;
      } else {
        patches.push_back(run);
      }
    }
  }
  // Each kind is then one draw call.
  std::ranges::stable_sort(patches, {}, &Patch::Solid);
  return patches;
}

}  // namespace qv
