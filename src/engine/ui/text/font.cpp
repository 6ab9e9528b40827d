#include "engine/ui/text/font.h"

#include <SDL_ttf.h>

#include "engine/core/error.h"

namespace qv {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Advances come in whole pixels, so they are measured on very large glyphs.
constexpr int kMeasuringSize = 1024;

Bitmap CoverageOf(const SDL_Surface& surface) {
  Bitmap picture(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x) picture.At(x, y) = {255, 255, 255, row[x]};
  }
  return picture;
}

// Drags the ink that many pixels to the right. Level strokes stay thin, so dense ideographs do not clog.
Bitmap Widened(const Bitmap& picture, float pixels) {
  if (pixels <= 0) return picture;
  Bitmap result = picture.Cropped(0, 0, picture.Width() + 1, picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      Pixel& next = result.At(x + 1, y);
      const int dragged = RoundToInt(picture.At(x, y).a * std::min(pixels, 1.f));
      next = {255, 255, 255, static_cast<std::uint8_t>(std::min(next.a + dragged, 255))};
    }
  }
  return Widened(result, pixels - 1);
}

// Stamps a soft-edged disc of that radius on every pixel, and adds `border` pixels all round.
Bitmap Thickened(const Bitmap& picture, float radius, int border) {
  Bitmap result(picture.Width() + 2 * border, picture.Height() + 2 * border, {255, 255, 255, 0});
  for (int dy = -border; dy <= border; ++dy) {
    for (int dx = -border; dx <= border; ++dx) {
      const float weight = Clamp01(radius + 1 - Length(Vec2(dx, dy)));
      if (weight == 0) continue;
      for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
          std::uint8_t& alpha = result.At(x + border + dx, y + border + dy).a;
          alpha = std::max(alpha, static_cast<std::uint8_t>(picture.At(x, y).a * weight));
        }
      }
    }
  }
  return result;
}

// Cuts away the empty rows and columns around the ink.
GlyphPicture Trimmed(const Bitmap& picture, IVec2 corner) {
  IVec2 low(picture.Width(), picture.Height());
  IVec2 high(-1, -1);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  if (high.x < 0) return {};
  return {picture.Cropped(low.x, low.y, high.x - low.x + 1, high.y - low.y + 1), corner + IVec2(low.x, -low.y)};
}

}  // namespace

class Font::Face {
 public:
  Face(int pixelSize, int hinting) : m_pixelSize(pixelSize) {
    TTF_Init();
    m_font = TTF_OpenFont(kFontFile, pixelSize);
    if (!m_font) {
      const std::string reason = TTF_GetError();
      TTF_Quit();
      throw DataError(fmt::format("{}: {} (install fonts-wqy-microhei)", kFontFile, reason));
    }
    TTF_SetFontHinting(m_font, hinting);
  }
  ~Face() {
    TTF_CloseFont(m_font);
    TTF_Quit();
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  TTF_Font* At(int pixelSize) {
    if (std::exchange(m_pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(m_font, pixelSize);
    return m_font;
  }

 private:
  TTF_Font* m_font = nullptr;
  int m_pixelSize;
};

Font::Font()
    : m_measuring(std::make_unique<Face>(kMeasuringSize, TTF_HINTING_NONE)),
      m_drawing(std::make_unique<Face>(kMeasuringSize, TTF_HINTING_LIGHT)) {}

Font::~Font() = default;

float Font::Advance(char32_t codePoint) {
  const auto [entry, isNew] = m_advances.try_emplace(codePoint);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(m_measuring->At(kMeasuringSize), codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

GlyphPicture Font::Rasterize(char32_t codePoint, const GlyphStyle& style) {
  TTF_Font* font = m_drawing->At(style.PixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(font, codePoint, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!surface) return {};

  // The surface starts at the pen and the ascent, unless the ink reaches beyond them.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, codePoint, &left, nullptr, nullptr, &top, nullptr);
  const GlyphPicture ink = Trimmed(CoverageOf(*surface), {std::min(left, 0), std::max(top, TTF_FontAscent(font))});
  if (ink.Pixels.Width() == 0) return {};

  // One clear pixel beyond the spread lets the edge fade when the glyph is drawn scaled.
  const int border = CeilToInt(style.Spread) + 1;
  const Bitmap strokes = Widened(ink.Pixels, style.Bold ? kBoldWidening * static_cast<float>(style.PixelSize) : 0);
  return {Thickened(strokes, style.Spread, border), ink.Corner + IVec2(-border, border)};
}

}  // namespace qv
