// Pictures of characters for the forms that list them: the first frame of the kind's own standing animation.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace qv {

// Null for a kind that has no body to draw, such as a pit.
SpritePtr CharacterPortrait(std::string_view assetName);

}  // namespace qv
