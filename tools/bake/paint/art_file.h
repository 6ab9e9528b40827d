// Paints a whole .art file: its names and definitions, the files it uses, and each atlas with its sprites.
#pragma once

#include <functional>

#include "bake/atlas/atlas_builder.h"

namespace qv::bake::art {

struct PaintedSprite {
  std::string Name;
  Bitmap Picture;
  Vec2 Pivot{0, 0};
  AtlasBuilder::Border Border{};
};

struct PaintedAtlas {
  std::string Path;  // without ".atlas"
  AtlasStyle Style;
  std::vector<PaintedSprite> Sprites{};
};

using ReadSource = std::function<std::string(const std::string& path)>;

// Throws PlacedArtMistake.
std::vector<PaintedAtlas> PaintFile(const std::string& path, const ReadSource& read);

}  // namespace qv::bake::art
