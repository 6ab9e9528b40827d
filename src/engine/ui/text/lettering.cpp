/*
 * Turns laid-out characters into textured quads in up to three passes: shadow, outline, then the
 * letters themselves. DrawLetters finds each line's pen with PenOf and hands the letters to a
 * Brush, which takes glyphs from the interface's shared cache and draws them through the batcher.
 * The Brush settles the glyph size and the batcher's transform once, when it is made, so it serves
 * one text under one transform.
 */
#include "engine/ui/text/lettering.h"

#include "engine/render/batcher.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

bool IsUprightAtScale(const Affine& map, float scale) {
  constexpr float kTolerance = 0.001f;
  return Distance(map.AxisX, {scale, 0}) < kTolerance && Distance(map.AxisY, {0, scale}) < kTolerance;
}

// Draws the letters of one text. Upright text on the screen is put on whole pixels, one texel to each, which keeps
// it sharp.
class Brush {
 public:
  Brush(Batcher& batcher, float fontSize, const Affine& toWorld, const CanvasState& state)
      : m_batcher(batcher), m_toWorld(toWorld), m_pixelsPerUnit(state.PixelsPerUnit) {
    const int wantedSize = RoundToInt(fontSize * m_pixelsPerUnit);
    m_pixelSize = Clamp(wantedSize, 1, GlyphCache::kLargestSize);
    // Snapping needs a glyph exactly as large as wanted. Size 24 at 1.5 pixels per unit wants 36
    // and may snap; a wanted 300 is clamped to 200 and has to be scaled. Unsnapped, a texel of the
    // first would span 24 / 36 units.
    m_snaps = state.OnScreen && m_pixelSize == wantedSize && IsUprightAtScale(toWorld, m_pixelsPerUnit);
    m_texelSize = m_snaps ? 1 : fontSize / static_cast<float>(m_pixelSize);
    batcher.SetTransform(m_snaps ? Affine() : toWorld);
  }

  void Paint(const TextLayout::Character& letter, Vec2 lineStart, float spread, Color color) const {
    if (letter.CodePoint <= ' ') return;
    const Glyph& glyph = m_glyphs.Find(letter.CodePoint, {m_pixelSize, letter.Bold, spread * m_pixelsPerUnit});
    if (!glyph.Page) return;
    Vec2 pen = lineStart + Vec2(letter.X, 0);
    if (m_snaps) {
      // The batcher was not given m_toWorld in this case, so the pen is mapped here, and only then
      // rounded.
      pen = m_toWorld.Point(pen);
      pen = {std::round(pen.x), std::round(pen.y)};
    }
    const Rect area{pen + glyph.Area.Min * m_texelSize, pen + glyph.Area.Max * m_texelSize};
    m_batcher.DrawRegion(*glyph.Page, glyph.Region, area, color);
  }

 private:
  Batcher& m_batcher;
  GlyphCache& m_glyphs = Ui::Get().Glyphs();
  Affine m_toWorld;
  float m_pixelsPerUnit;
  int m_pixelSize;
  bool m_snaps;
  float m_texelSize;
};

}  // namespace

void Lettering::DescribeLettering(Fields& fields) {
  fields("Value", Value);
  fields("Size", FontSize);
  fields("Align", Alignment);
  fields("LineSpacing", LineSpacing);
  fields("Bold", Bold);
  fields("Tags", Tags);
  fields("Outline", Outline);
  fields("Shadow", Shadow);
  fields("EdgeColor", EdgeColor);
}

TextLayout::Options Lettering::LayoutOptions(float maxWidth) const {
  return {.Size = FontSize, .MaxWidth = maxWidth, .LineSpacing = LineSpacing, .Bold = Bold, .Tags = Tags};
}

// Each line is aligned by its own width, but the block as a whole by its height. At size 20 and a
// line spacing of 1, the baselines lie 19.6, 44.6 and 69.6 below the block's top.
Vec2 Lettering::PenOf(const TextLayout& layout, std::size_t line, const Rect& box) const {
  const Vec2 size(layout.Lines()[line].Width, layout.Size().y);
  const Vec2 bottomLeft = box.Min + (box.Size() - size) * ShareOf(Alignment);
  const float fromTop = layout.FontSize() * Font::kBaseline + layout.LineStep() * static_cast<float>(line);
  return bottomLeft + Vec2(0, size.y - fromTop);
}

void Lettering::DrawLetters(Batcher& batcher, const TextLayout& layout, const Setting& place,
                            const CanvasState& state) const {
  const Brush brush(batcher, layout.FontSize(), place.ToWorld, state);
  const auto paint = [&](float spread, float drop, const auto& colorOf) {
    for (std::size_t row = 0; const TextLayout::Line& line : layout.Lines()) {
      const Vec2 start = PenOf(layout, row++, place.Box) - Vec2(0, drop);
      // Characters are counted through the whole text, spaces and line ends included; a negative
      // ShownCharacters shows none.
      for (std::size_t i = line.Begin; i < line.End && std::cmp_less(i, ShownCharacters); ++i) {
        brush.Paint(layout.Characters()[i], start, spread, colorOf(layout.Characters()[i]));
      }
    }
  };

  // The edges of neighbouring letters overlap, so they fade faster to keep a fading text from turning dark.
  const float alpha = place.Tint.a * state.Tint.a;
  const auto edge = [&](const TextLayout::Character&) { return EdgeColor.WithAlpha(EdgeColor.a * alpha * alpha); };
  const auto ink = [&](const TextLayout::Character& letter) {
    // A tag's colour replaces the text's own but takes over its alpha, so tagged words fade with
    // the rest.
    return (letter.Tint ? *letter.Tint * kWhite.WithAlpha(place.Tint.a) : place.Tint) * state.Tint;
  };
  // Edges are painted before any ink, or a letter's outline would cover its neighbour. The shadow
  // spreads by Outline too, so it has the shape of the outlined letters.
  if (Shadow != 0) paint(Outline, Shadow, edge);
  if (Outline > 0) paint(Outline, 0, edge);
  paint(0, 0, ink);
}

}  // namespace qv
