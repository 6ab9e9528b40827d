// A text and how it looks: what the text of a canvas and the text in the world have in common.
#pragma once

#include <limits>
#include <string>

#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"

namespace qv {

struct Lettering {
  // It may hold <color=#rrggbb>…</color> and <b>…</b>.
  std::string Value;
  // The height of an ideograph, in canvas units like the other measures.
  float FontSize = 24;
  Align Alignment = Align::Center;
  float LineSpacing = 1;
  bool Bold = false;
  // Switch it off for what a player or a server wrote.
  bool Tags = true;
  float Outline = 0;
  // How far below the letters their shadow lies.
  float Shadow = 0;
  Color EdgeColor = Color::Rgb(0x140f20);
  // Shows only the first characters, where they stand in the whole text: for typing a line out.
  int ShownCharacters = std::numeric_limits<int>::max();

 protected:
  struct Setting {
    Affine ToWorld;
    Rect Box;
    Color Tint;
  };

  void DescribeLettering(Fields& fields);
  TextLayout::Options LayoutOptions(float maxWidth) const;
  // The start of that line's baseline, for a layout aligned in `box`.
  Vec2 PenOf(const TextLayout& layout, std::size_t line, const Rect& box) const;
  void DrawLetters(Batcher& batcher, const TextLayout& layout, const Setting& place, const CanvasState& state) const;
};

}  // namespace qv
