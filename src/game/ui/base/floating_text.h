// Texts that float over the game for a while, such as damage numbers, a guard's word, a burst of gold and tips, and the
// rule that keeps them legible: none is drawn over another, where "10" and "12" would read "112", nor past the edge of
// the view, and where a crowd leaves no room the oldest in the way makes room, rather than a stack to the sky.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qv {

class RectTransform;

class FloatingText {
 public:
  virtual ~FloatingText() = default;
  // Where it will be drawn that many seconds from now, if it is still there. A layer compares only the rectangles of
  // its own texts, so they share one space, with y up.
  virtual std::optional<Rect> BoundsIn(float seconds) = 0;
  // Leaves the screen at once, so that a newer one can take its place.
  virtual void GiveWay() = 0;
};

// The live texts of one layer. A text is live from Enter until its pool or form takes it back, and is taken to go the
// way that it said when it entered.
class FloatingTextLayer {
 public:
  // No more are live at once: the oldest gives way to the next. It also bounds what a new text costs.
  static constexpr std::size_t kMostLive = 16;

  // How far apart two texts stay, and how many places to either side a new text may take, each as much further as the
  // text is wide on its way.
  explicit FloatingTextLayer(float gap, int columns = 0) : m_gap(gap), m_columns(columns) {}

  // How far `text`, which stands where it starts, must be moved to stay inside `view` and to meet no live text anywhere
  // on its way: each pair is compared where both will be at the same moments, so it does not run into one that it
  // starts below. It goes up, or to the side and up, whichever is the shorter way, and down only when there is no room
  // above; nowhere when nothing is in the way, so that it then moves exactly as it would have. Where there is no room
  // at all, the oldest text in its way gives way, and then the next, until there is. From then on it is live itself.
  Vec2 Enter(FloatingText& text, const Rect& view);

  // Texts that enter later keep clear of where `area` stands at that moment, for as long as it is shown. It never
  // gives way.
  void Avoid(const Ref<RectTransform>& area);

 private:
  struct Live {
    Ref<FloatingText> Text;
    double Start;
    std::vector<Rect> Path;  // where it will be, a look apart from its start on
  };

  // Where the new text and another will be at the same moment.
  struct Moment {
    Rect Own;
    Rect Other;         // with the gap around it
    std::size_t Owner;  // the index of the live one, or kAvoided
  };
  static constexpr std::size_t kAvoided = SIZE_MAX;

  // The shifts that keep the whole of a path inside the view.
  struct Room {
    Vec2 Min;
    Vec2 Max;
  };

  std::vector<Moment> MomentsOf(const std::vector<Rect>& path, double now, const Room& room, float column) const;
  std::optional<Vec2> Place(const std::vector<Moment>& moments, const Room& room, float column) const;

  std::vector<Live> m_live;  // the oldest first
  std::vector<Ref<RectTransform>> m_avoided;
  float m_gap;
  int m_columns;
};

}  // namespace qv
