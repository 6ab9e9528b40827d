// A named piece of a texture with a pivot and a scale. A field of type SpritePtr is written "Folder/Name.atlas#sprite",
// "Folder/Name.atlas" for the atlas's first sprite, or "Folder/Name.png" for a whole picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/coverage.h"
#include "engine/render/texture.h"

namespace qv {

inline constexpr float kPixelsPerUnit = 32;

// The frame of a sprite that keeps its size when the sprite is sliced or tiled, in texels.
struct SpriteBorder {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

class Sprite {
 public:
  // For Assets::Load.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  // A sprite of the whole texture. `pivotShare` runs from (0, 0) at the bottom left to (1, 1).
  static std::shared_ptr<Sprite> Of(TexturePtr texture, Vec2 pivotShare = {0.5f, 0.5f},
                                    float pixelsPerUnit = kPixelsPerUnit);

  // In units.
  Vec2 Size() const { return Region.Size() / PixelsPerUnit; }
  // Where the sprite lies around its pivot, in units.
  Rect Bounds() const { return {-Pivot / PixelsPerUnit, (Region.Size() - Pivot) / PixelsPerUnit}; }
  Bitmap CopyPixels() const;
  // Whether it is worth finding the parts that show, for a sprite of that many texels across and down.
  static bool IsLarge(Vec2 size);
  bool IsLarge() const { return IsLarge(Region.Size()); }
  // The parts of a large sprite that are worth drawing; null where finding them does not pay.
  const std::vector<Patch>* Patches() const;

  std::string Name;
  TexturePtr Source;
  Rect Region;  // texels from the picture's top left
  Vec2 Pivot;   // texels from the region's bottom left
  SpriteBorder Border;
  float PixelsPerUnit = kPixelsPerUnit;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace qv
