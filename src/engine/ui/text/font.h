// The game's one typeface, which covers Latin and both Chinese scripts. Measures are in ems: shares of the text size.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace qv {

struct GlyphPicture {
  // White, with the coverage as alpha. Empty for a space.
  Bitmap Pixels;
  // From the pen on the baseline to the picture's top left corner, y up.
  IVec2 Corner;
};

struct GlyphStyle {
  int PixelSize = 24;
  bool Bold = false;
  // Grows the glyph by that many pixels on every side, to lie under the plain one as its outline.
  float Spread = 0;
};

class Font {
 public:
  static constexpr float kLineHeight = 1.25f;
  // From a line's top to its baseline; it centres capitals and ideographs in the line.
  static constexpr float kBaseline = 0.98f;

  // How much wider bold strokes and characters are.
  static constexpr float kBoldWidening = 0.036f;

  // Throws a DataError when the typeface is not installed.
  Font();
  ~Font();

  float Advance(char32_t codePoint);
  GlyphPicture Rasterize(char32_t codePoint, const GlyphStyle& style);

 private:
  class Face;

  std::unique_ptr<Face> m_measuring;
  std::unique_ptr<Face> m_drawing;
  std::unordered_map<char32_t, float> m_advances;
};

}  // namespace qv
