// Sprites that share one picture, read from an ".atlas" file. Loading an atlas does not read its pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace qv {

struct Atlas {
  // For Assets::Load.
  static std::shared_ptr<Atlas> Load(const std::string& path);

  // Null when there is none of that name.
  SpritePtr Find(std::string_view name) const;

  std::vector<SpritePtr> Sprites;  // in the file's order
};

using AtlasPtr = std::shared_ptr<Atlas>;

}  // namespace qv
