// Text on a canvas, and text that stands in the world.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/image.h"
#include "engine/ui/text/lettering.h"

namespace qv {

class Text : public Graphic, public Lettering {
 public:
  bool Wrap = true;
  // A text that overflows its rectangle is made smaller, down to this size, in the units of FontSize: a label of
  // "font" 19 with a limit of 13 may shrink by six. 0 lets it shrink to three fifths of FontSize; a limit at or above
  // FontSize keeps it at its size.
  float ShrinkLimit = 0;
  // What still overflows at its smallest is cut to the rectangle and ends in an ellipsis. A text that slides within a
  // mask, as an input field's does, needs all of itself.
  bool Abridge = true;
  // 0 for any. A text that would wrap to more lines asks for the height of this many, and holds no more at whatever
  // size it is drawn: it is shrunk and cut to them.
  int MaxLines = 0;

  Text() { TakesPointers = false; }

  // Without wrapping.
  float PreferredWidth();
  // Wrapped at the rectangle's width, up to MaxLines.
  float PreferredHeight();
  // The lines as they are drawn.
  const TextLayout& Layout();
  // It does not fit its rectangle even at its smallest, before it is cut.
  bool Overflows() { return !Fits(SmallestLayout()); }
  // Its lines as drawn reach out of its rectangle, which a text that may be cut never does.
  bool Spills() { return !Holds(Layout()); }
  // Where the character at that place of the first line starts, in the object's space.
  float OffsetOf(int character);

  void Draw(Batcher& batcher, const CanvasState& state) override;
  float PreferredExtent(Axis axis) override { return axis == kAxisX ? PreferredWidth() : PreferredHeight(); }
  void Describe(Fields& fields) override;

 private:
  const TextLayout& FullSizeLayout();
  float SmallestSize() const;
  // At the full size if it fits, else shrunk as far as needed or allowed.
  const TextLayout& SmallestLayout();
  // Within the rectangle, though a word may have been split.
  bool Holds(const TextLayout& layout) const;
  bool Fits(const TextLayout& layout) const { return !layout.SplitsWords() && Holds(layout); }
  Vec2 Room(const TextLayout& layout) const;

  TextLayout m_unwrapped;
  TextLayout m_fullSize;
  TextLayout m_shrunk;
  TextLayout m_abridged;
  // What m_shrunk and m_abridged were made for.
  int m_shrunkRevision = 0;
  Vec2 m_shrunkBox;
  float m_shrunkTo = 0;
  int m_shrunkLines = 0;
  const TextLayout* m_abridgedSource = nullptr;
  int m_abridgedRevision = 0;
  Vec2 m_abridgedBox;
};

// Damage numbers, names and signs. Its measures are canvas units, 64 to a world unit; the object's position is the
// point of the text that Alignment names. It stays readable when its owner turns round.
class TextMesh : public Drawable, public Lettering {
 public:
  qv::Color Color;
  // 0 never wraps.
  float WrapWidth = 0;

  TextMesh();

  void Draw(Batcher& batcher) override;
  void Describe(Fields& fields) override;
  // The rectangle that the letters and their outline take in the world, where the object stands now.
  Rect WorldBounds();

 private:
  const TextLayout& Layout();
  // From canvas units around the object's point to the world.
  Affine ToWorld() const;

  TextLayout m_layout;
};

}  // namespace qv
