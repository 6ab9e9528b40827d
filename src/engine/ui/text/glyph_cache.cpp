/*
 * Rasterizes glyphs on first demand and packs them into texture pages. Find looks a glyph up by
 * character and style and asks the font for a picture only when that key is new; Store then pastes
 * it at a cursor that carries over from call to call. Trim drops glyphs and pages together.
 */
#include "engine/ui/text/glyph_cache.h"

namespace qv {
namespace {

// A page goes to the graphics device again with every new glyph, so pages are small.
constexpr int kPageSize = 512;
constexpr std::size_t kMostPages = 24;
constexpr float kSpreadStepsPerPixel = 8;
constexpr float kLargestSpread = 16;

}  // namespace

const Glyph& GlyphCache::Find(char32_t codePoint, GlyphStyle style) {
  const int spreadSteps = RoundToInt(Clamp(style.Spread, 0, kLargestSpread) * kSpreadStepsPerPixel);
  style.Spread = static_cast<float>(spreadSteps) / kSpreadStepsPerPixel;
  // Bit 0 is bold, the spread steps (at most 16 * 8 = 128) start at bit 1 and the pixel size at
  // bit 16. Bold 24 with a spread of 2 gives 24 << 16 | 16 << 1 | 1.
  const auto styleBits = static_cast<std::uint32_t>(style.PixelSize << 16 | spreadSteps << 1 | int{style.Bold});
  const auto [entry, isNew] = m_glyphs.try_emplace(std::uint64_t{codePoint} << 32 | styleBits);
  if (isNew) entry->second = Store(m_font.Rasterize(codePoint, style));
  return entry->second;
}

void GlyphCache::Trim() {
  if (m_pages.size() <= kMostPages) return;
  // Glyphs point into the pages, so neither may outlive the other. The cursor can stay, as Store
  // resets it when there is no page.
  m_glyphs.clear();
  m_pages.clear();
}

Glyph GlyphCache::Store(const GlyphPicture& picture) {
  const IVec2 size(picture.Pixels.Width(), picture.Pixels.Height());
  if (size.x == 0) return {};

  if (m_cursor.x + size.x > kPageSize) m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
  if (m_pages.empty() || m_cursor.y + size.y > kPageSize) {
    m_pages.push_back(std::make_unique<Texture>(Bitmap(kPageSize, kPageSize), TextureFilter::Smooth));
    m_cursor = {};
    m_shelfHeight = 0;
  }
  Texture& page = *m_pages.back();
  page.Edit().Paste(picture.Pixels, m_cursor.x, m_cursor.y);
  const Rect region{Vec2(m_cursor), Vec2(m_cursor + size)};
  m_cursor.x += size.x;
  m_shelfHeight = std::max(m_shelfHeight, size.y);

  const Vec2 bottomLeft(picture.Corner.x, picture.Corner.y - size.y);
  return {&page, region, {bottomLeft, bottomLeft + Vec2(size)}};
}

}  // namespace qv
