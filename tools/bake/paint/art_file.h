// Paints a whole .art file: its names and definitions, the files it uses, and each atlas with its sprites.
#pragma once

#include <functional>

#include "bake/atlas/atlas_builder.h"

namespace qv::bake::art {

struct PaintedSprite {
  std::string name;
  Bitmap picture;
  Vec2 pivot{0, 0};
  AtlasBuilder::Border border{};
};

struct PaintedAtlas {
  std::string path;  // without ".atlas"
  AtlasStyle style;
  std::vector<PaintedSprite> sprites{};
};

using ReadSource = std::function<std::string(const std::string& path)>;

// Throws PlacedArtMistake.
std::vector<PaintedAtlas> PaintFile(const std::string& path, const ReadSource& read);

}  // namespace qv::bake::art
