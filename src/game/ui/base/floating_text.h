// Texts that float over the game for a while, such as damage numbers, a guard's word and tips, and the rule that keeps
// one from being drawn over another, where "10" and "12" would read "112".
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qv {

class FloatingText {
 public:
  virtual ~FloatingText() = default;
  // Where it will be drawn that many seconds from now, if it is still there. A layer compares only the rectangles of
  // its own texts, so they share one space, with y up.
  virtual std::optional<Rect> BoundsIn(float seconds) = 0;
};

// The live texts of one layer. A text is live from Enter until its pool or form takes it back, and is taken to go the
// way that it said when it entered.
class FloatingTextLayer {
 public:
  // How far apart two texts stay, and how many places to either side a new text may take, each a text's width
  // further.
  explicit FloatingTextLayer(float gap, int columns = 0) : m_gap(gap), m_columns(columns) {}

  // How far `text`, which stands where it starts, must be moved to meet no live text anywhere on its way: each pair
  // is compared where both will be at the same moments, so it does not run into one that it starts below. It goes up,
  // or to the side and up, whichever is the shorter way; nowhere when nothing is in the way, so that it then moves
  // exactly as it would have. From then on it is live itself.
  Vec2 Enter(FloatingText& text);

 private:
  // Where the new text and a live one will be at the same moment.
  struct Moment {
    Rect Own;
    Rect Other;  // with the gap around it
  };

  struct Live {
    Ref<FloatingText> Text;
    double Start;
    std::vector<Rect> Path;  // where it will be, a look apart from its start on
  };

  // How far up, from `dx` to the side, it goes clear of everything.
  static float LiftAt(const std::vector<Moment>& moments, float dx);

  std::vector<Live> m_live;
  float m_gap;
  int m_columns;
};

}  // namespace qv
