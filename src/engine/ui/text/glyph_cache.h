// Glyphs that have been drawn before, packed into a few textures.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace qv {

struct Glyph {
  const Texture* Page = nullptr;  // null for a glyph without ink
  Rect Region;                    // texels
  Rect Area;                      // pixels from the pen, y up
};

class GlyphCache {
 public:
  static constexpr int kLargestSize = 200;

  Font& Typeface() { return m_font; }
  // Valid until the next Trim.
  const Glyph& Find(char32_t codePoint, GlyphStyle style);
  // Starts afresh once the cache has grown large. Not for use while a frame is being drawn.
  void Trim();

 private:
  Glyph Store(const GlyphPicture& picture);

  Font m_font;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  std::vector<std::unique_ptr<Texture>> m_pages;
  // The last page fills in shelves, from its top left.
  IVec2 m_cursor;
  int m_shelfHeight = 0;
};

}  // namespace qv
