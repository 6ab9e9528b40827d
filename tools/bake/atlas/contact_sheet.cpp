/*
 * Places pictures, labels and headings as they come in and paints them all at the end. Add and
 * BeginRow work out positions in pixels before zoom, and Place records each bitmap while widening
 * the extent in m_right and m_bottom. Draw sizes the sheet by that extent, so it must come after
 * the last Add.
 */
#include "bake/atlas/contact_sheet.h"

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace qv::bake {
namespace {

constexpr int kMargin = 4;
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr Color kHeadingColor = Color::Rgb(0xffd870);

// One octal digit for each row of a glyph, from the top.
constexpr std::string_view kLetters = "0123456789abcdefghijklmnopqrstuvwxyz_-./:";
// Each entry belongs to the letter at the same index in kLetters, so the two must change together.
// The leading 0 makes the numbers octal.
constexpr std::array kGlyphs = {075557, 026227, 061247, 061216, 055711, 074616, 034757, 071222, 075757, 075716, 025755,
                                065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655, 044447,
                                057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552, 055775,
                                055255, 055222, 071247, 000007, 000700, 000002, 011244, 002020};

Bitmap Lettering(std::string_view text, Color color) {
  Bitmap picture(static_cast<int>(text.size()) * (kGlyphWidth + 1), kGlyphHeight);
  int left = 0;
  for (const char letter : ToLower(text)) {
    const std::size_t index = kLetters.find(letter);
    // A letter without a glyph, such as a space, leaves a blank of the usual width.
    const int glyph = index == std::string_view::npos ? 0 : kGlyphs[index];
    for (int bit = 0; bit < kGlyphWidth * kGlyphHeight; ++bit) {
      if (!(glyph >> bit & 1)) continue;
      // Bit 0 is the bottom right pixel, at column 2 and row 4; bit 14 is the top left.
      picture.At(left + kGlyphWidth - 1 - bit % kGlyphWidth, kGlyphHeight - 1 - bit / kGlyphWidth) = color.ToPixel();
    }
    left += kGlyphWidth + 1;
  }
  return picture;
}

}  // namespace

void ContactSheet::BeginRow(std::string_view heading) {
  if (!heading.empty()) Place(Lettering(heading, kHeadingColor), kMargin, m_bottom + kMargin);
  m_x = 0;
  // Read after the heading is placed, so the row starts below it. On an empty sheet the heading
  // fills y 4 to 8, m_bottom becomes 9 and the pictures start at 13.
  m_rowTop = m_bottom;
}

void ContactSheet::Add(Bitmap picture, std::string_view label) {
  Bitmap lettering = Lettering(label, kWhite);
  const int width = kMargin + std::max(picture.Width(), lettering.Width());
  // A picture wider than the sheet stays on a row that is still empty, and the sheet grows to hold
  // it.
  if (m_x > 0 && m_x + width > m_width) BeginRow();
  const int top = m_rowTop + kMargin;
  // The label goes first because it needs the picture's height, and the next line moves the
  // picture away.
  if (!label.empty()) Place(std::move(lettering), m_x + kMargin, top + picture.Height() + 2);
  Place(std::move(picture), m_x + kMargin, top);
  m_x += width;
}

void ContactSheet::Place(Bitmap picture, int x, int y) {
  m_right = std::max(m_right, x + picture.Width());
  m_bottom = std::max(m_bottom, y + picture.Height());
  m_placed.push_back({std::move(picture), x, y});
}

Bitmap ContactSheet::Draw() const {
  Bitmap sheet((m_right + kMargin) * m_zoom, (m_bottom + kMargin) * m_zoom, m_ground.ToPixel());
  for (const auto& [picture, left, top] : m_placed) {
    for (int y = 0; y < picture.Height() * m_zoom; ++y) {
      for (int x = 0; x < picture.Width() * m_zoom; ++x) {
        const Color color = Color::From(picture.At(x / m_zoom, y / m_zoom));
        // Blending with the bare ground is enough, since placed pictures do not overlap.
        sheet.At(left * m_zoom + x, top * m_zoom + y) = Lerp(m_ground, color.WithAlpha(1), color.a).ToPixel();
      }
    }
  }
  return sheet;
}

}  // namespace qv::bake
