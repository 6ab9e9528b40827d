// Text on a canvas, and text that stands in the world.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/image.h"
#include "engine/ui/text/lettering.h"

namespace qv {

class Text : public Graphic, public Lettering {
 public:
  bool Wrap = true;
  // A text that overflows its rectangle is made smaller, down to this share of FontSize. 1 never shrinks it.
  float ShrinkLimit = 0.6f;

  Text() { TakesPointers = false; }

  // Without wrapping.
  float PreferredWidth();
  // Wrapped at the rectangle's width.
  float PreferredHeight();
  // The lines as they are drawn.
  const TextLayout& Layout();
  // It does not fit its rectangle even at its smallest.
  bool Overflows() { return !Fits(Layout()); }
  // Where the character at that place of the first line starts, in the object's space.
  float OffsetOf(int character);

  void Draw(Batcher& batcher, const CanvasState& state) override;
  float PreferredExtent(Axis axis) override { return axis == kAxisX ? PreferredWidth() : PreferredHeight(); }
  void Describe(Fields& fields) override;

 private:
  const TextLayout& FullSizeLayout();
  bool Fits(const TextLayout& layout) const;

  TextLayout m_unwrapped;
  TextLayout m_fullSize;
  TextLayout m_shrunk;
  // What m_shrunk was made for.
  int m_shrunkRevision = 0;
  Vec2 m_shrunkBox;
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
