// Colours written as six hexadecimal digits.
#pragma once

#include "engine/core/color.h"
#include "engine/core/text.h"

namespace qv::ColorTool {

// Any '#' is ignored. Whatever is not a colour comes out white.
inline Color GetColor(std::string_view text) {
  const std::string digits = ReplaceAll(text, "#", "");
  return digits.size() == 6 ? Color::Parse(digits).value_or(kWhite) : kWhite;
}

}  // namespace qv::ColorTool
