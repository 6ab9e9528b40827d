/*
 * Fits a text to a canvas rectangle, or places one in the world, on top of cached layouts. A
 * canvas text tries its full size first, then smaller sizes, and abridges what still does not
 * hold; Draw and OffsetOf both read the outcome. A layout's revision tells the later stages that
 * their own results are stale. The references handed out point at members, which later calls may
 * rebuild.
 */
#include "engine/ui/text/text.h"

#include "engine/render/batcher.h"
#include "engine/ui/ui.h"

namespace qv {
namespace {

constexpr float kFitTolerance = 0.5f;
// How far a text with no ShrinkLimit of its own may shrink.
constexpr float kDefaultShrink = 0.6f;

Font& Typeface() { return Ui::Get().Glyphs().Typeface(); }

}  // namespace

float Text::PreferredWidth() {
  m_unwrapped.Build(Typeface(), Value, LayoutOptions(kUnboundedWidth));
  return m_unwrapped.Size().x;
}

float Text::PreferredHeight() {
  const TextLayout& layout = FullSizeLayout();
  if (MaxLines <= 0 || std::cmp_less_equal(layout.Lines().size(), MaxLines)) return layout.Size().y;
  return layout.FontSize() * Font::kLineHeight + layout.LineStep() * static_cast<float>(MaxLines - 1);
}

const TextLayout& Text::FullSizeLayout() {
  m_fullSize.Build(Typeface(), Value, LayoutOptions(Wrap ? Frame().Width() : kUnboundedWidth));
  return m_fullSize;
}

const TextLayout& Text::Layout() {
  const TextLayout& smallest = SmallestLayout();
  const Vec2 box = Frame().Size();
  if (!Abridge || Holds(smallest) || box.x <= 0 || box.y <= 0) return smallest;
  // The pointer is compared along with the revision because the full-size and the shrunk layout
  // count their revisions separately, so equal numbers may belong to different layouts.
  if (m_abridgedSource == &smallest && m_abridgedRevision == smallest.Revision() && m_abridgedBox == box) {
    return m_abridged;
  }
  m_abridgedSource = &smallest;
  m_abridgedRevision = smallest.Revision();
  m_abridgedBox = box;
  const float firstLine = smallest.FontSize() * Font::kLineHeight;
  // Counts the whole lines below the first. Size 20 at a line spacing of 1 in a box 60 high has
  // 65.5 of room with its leading, so (65.5 - 25) / 25 floors to 1 and two lines stay.
  float lines = std::floor((Room(smallest).y - firstLine) / smallest.LineStep()) + 1;
  if (MaxLines > 0) lines = std::min(lines, static_cast<float>(MaxLines));
  m_abridged.Abridge(Typeface(), smallest, static_cast<std::size_t>(std::max(lines, 1.f)), Room(smallest).x);
  return m_abridged;
}

float Text::SmallestSize() const { return std::max(ShrinkLimit > 0 ? ShrinkLimit : FontSize * kDefaultShrink, 1.f); }

const TextLayout& Text::SmallestLayout() {
  // FullSizeLayout has to run first: whichever condition holds, m_fullSize is returned, and the
  // code below relies on its revision.
  if (Fits(FullSizeLayout()) || SmallestSize() >= FontSize) return m_fullSize;
  const float smallest = SmallestSize();
  if (m_shrunkRevision == m_fullSize.Revision() && m_shrunkBox == Frame().Size() && m_shrunkTo == smallest &&
      m_shrunkLines == MaxLines) {
    return m_shrunk;
  }

  m_shrunkRevision = m_fullSize.Revision();
  m_shrunkBox = Frame().Size();
  m_shrunkTo = smallest;
  m_shrunkLines = MaxLines;
  TextLayout::Options options = LayoutOptions(Wrap ? m_shrunkBox.x : kUnboundedWidth);
  // Remembers the largest size whose lines stay within the rectangle although a word is split. If
  // no size down to the smallest avoids the split, the text goes back to that one.
  float largestHeld = Holds(m_fullSize) ? FontSize : 0;
  do {
    // Steps down by one but lands on the limit itself: size 24 without a ShrinkLimit tries 23, 22
    // and so on to 15, then 14.4.
    options.Size = std::max(options.Size - 1, smallest);
    m_shrunk.Build(Typeface(), Value, options);
    if (largestHeld == 0 && Holds(m_shrunk)) largestHeld = options.Size;
  } while (options.Size > smallest && !Fits(m_shrunk));
  // A word that no size keeps whole is split anyway, so it need be no smaller than its rectangle asks.
  if (!Fits(m_shrunk) && largestHeld > options.Size) {
    options.Size = largestHeld;
    m_shrunk.Build(Typeface(), Value, options);
  }
  return m_shrunk;
}

// The last line's leading may stand out of the rectangle.
Vec2 Text::Room(const TextLayout& layout) const {
  const float leading = layout.FontSize() * (Font::kLineHeight - 1);
  return Frame().Size() + Vec2(kFitTolerance, kFitTolerance + leading);
}

bool Text::Holds(const TextLayout& layout) const {
  const Vec2 room = Room(layout);
  const bool withinLines = MaxLines <= 0 || std::cmp_less_equal(layout.Lines().size(), MaxLines);
  return withinLines && layout.Size().x <= room.x && layout.Size().y <= room.y;
}

float Text::OffsetOf(int character) {
  const TextLayout& layout = Layout();
  const TextLayout::Line& line = layout.Lines().front();
  const float start = PenOf(layout, 0, Frame().Area()).x;
  // A negative place counts as the first character, and one at or past the line's end gives the
  // line's right edge.
  return start + (std::cmp_less(character, line.End) ? layout.Characters()[std::max(character, 0)].X : line.Width);
}

void Text::Draw(Batcher& batcher, const CanvasState& state) {
  if (Value.empty() || Color.a <= 0) return;
  Affine toWorld = Object().Matrix();
  toWorld.Origin += state.Shift;
  DrawLetters(batcher, Layout(), {toWorld, Frame().Area(), Color}, state);
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeLettering(fields);
  fields("Wrap", Wrap);
  fields("ShrinkLimit", ShrinkLimit);
  fields("Abridge", Abridge);
  fields("MaxLines", MaxLines);
}

TextMesh::TextMesh() {
  SortingLayer = "Overlay";
  Outline = 2;
}

void TextMesh::Draw(Batcher& batcher) {
  if (Value.empty() || Color.a <= 0) return;
  batcher.SetMaterial(&qv::Material::Unlit());
  DrawLetters(batcher, Layout(), {ToWorld(), Rect(), Color}, {});
}

Rect TextMesh::WorldBounds() {
  const Vec2 size = Layout().Size() + Vec2(Outline * 2);
  const Vec2 low = -size * ShareOf(Alignment);
  const Affine toWorld = ToWorld();
  Rect bounds = Rect::Around(toWorld.Point(low), {});
  // A turned object tilts the text's rectangle, so the other three corners are mapped as well and
  // the bounds grow to hold them.
  for (const Vec2& corner : {Vec2(low.x + size.x, low.y), low + size, Vec2(low.x, low.y + size.y)}) {
    bounds = bounds.Including(toWorld.Point(corner));
  }
  return bounds;
}

const TextLayout& TextMesh::Layout() {
  m_layout.Build(Typeface(), Value, LayoutOptions(WrapWidth > 0 ? WrapWidth : kUnboundedWidth));
  return m_layout;
}

Affine TextMesh::ToWorld() const {
  const Affine& matrix = Object().Matrix();
  // A negative cross product means that the object is mirrored, and flipping its x axis back keeps
  // the letters readable. Axes (-1, 0) and (0, 1) give -1, which turns the first into (1, 0).
  const float unmirror = Sign(Cross(matrix.AxisX, matrix.AxisY));
  return {matrix.AxisX * (unmirror / kCanvasUnitsPerWorldUnit), matrix.AxisY / kCanvasUnitsPerWorldUnit,
          Object().DrawPosition()};
}

void TextMesh::Describe(Fields& fields) {
  Drawable::Describe(fields);
  DescribeLettering(fields);
  fields("Color", Color);
  fields("WrapWidth", WrapWidth);
}

}  // namespace qv
