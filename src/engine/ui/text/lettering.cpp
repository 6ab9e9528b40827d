#include "engine/ui/text/lettering.h"

#include "engine/render/batcher.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

constexpr float kBoldSpread = 0.018f;  // ems

// One sheet of a text's picture: its shadow, its outline or its letters.
struct Coat {
  bool Needed;
  float Spread;
  float Drop;
  bool IsEdge;
};

bool IsUprightAtScale(const Affine& map, float scale) {
  constexpr float kTolerance = 0.001f;
  return Distance(map.AxisX, {scale, 0}) < kTolerance && Distance(map.AxisY, {0, scale}) < kTolerance;
}

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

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

Vec2 Lettering::PenOf(const TextLayout& layout, std::size_t line, const Rect& box) const {
  const Vec2 size(layout.Lines()[line].Width, layout.Size().y);
  const Vec2 bottomLeft = box.Min + (box.Size() - size) * ShareOf(Alignment);
  const float fromTop = layout.FontSize() * Font::kBaseline + layout.LineStep() * static_cast<float>(line);
  return bottomLeft + Vec2(0, size.y - fromTop);
}

void Lettering::DrawLetters(Batcher& batcher, const TextLayout& layout, const Setting& place,
                            const CanvasState& state) const {
  GlyphCache& glyphs = Ui::Get().Glyphs();
  const float wantedSize = layout.FontSize() * state.PixelsPerUnit;
  const int pixelSize = Clamp(RoundToInt(wantedSize), 1, GlyphCache::kLargestSize);
  // Text that stands still on the screen is put on whole pixels, one texel to each, which keeps it sharp.
  const bool snaps =
      state.OnScreen && IsUprightAtScale(place.ToWorld, state.PixelsPerUnit) && wantedSize <= GlyphCache::kLargestSize;
  const float unitsPerTexel = snaps ? 1 : layout.FontSize() / static_cast<float>(pixelSize);
  batcher.SetTransform(snaps ? Affine() : place.ToWorld);

  const float alpha = place.Tint.a * state.Tint.a;
  // The edges of neighbouring letters overlap, so they fade faster to keep a fading text from turning dark.
  const Color edge = EdgeColor.WithAlpha(EdgeColor.a * alpha * alpha);
  const Coat coats[] = {{Shadow != 0, Outline, Shadow, true}, {Outline > 0, Outline, 0, true}, {true, 0, 0, false}};
  for (const Coat& coat : coats) {
    if (!coat.Needed) continue;
    for (std::size_t row = 0; const TextLayout::Line& line : layout.Lines()) {
      const Vec2 start = PenOf(layout, row++, place.Box) - Vec2(0, coat.Drop);
      for (std::size_t i = line.Begin; i < line.End && std::cmp_less(i, ShownCharacters); ++i) {
        const TextLayout::Character& letter = layout.Characters()[i];
        if (letter.CodePoint <= ' ') continue;
        const float spread = coat.Spread * state.PixelsPerUnit + (letter.Bold ? kBoldSpread * wantedSize : 0);
        const Glyph& glyph = glyphs.Find(letter.CodePoint, pixelSize, spread);
        if (!glyph.Page) continue;

        Vec2 pen = start + Vec2(letter.X, 0);
        if (snaps) pen = Rounded(place.ToWorld.Point(pen));
        const Color ink =
            (letter.Tint ? letter.Tint->WithAlpha(letter.Tint->a * place.Tint.a) : place.Tint) * state.Tint;
        const Rect area{pen + glyph.Area.Min * unitsPerTexel, pen + glyph.Area.Max * unitsPerTexel};
        batcher.DrawRegion(*glyph.Page, glyph.Region, area, coat.IsEdge ? edge : ink);
      }
    }
  }
}

}  // namespace qv
