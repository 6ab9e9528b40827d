// Texts that float over the game for a while, such as damage numbers, a guard's word, a burst of gold and tips, and the
// rule that keeps them legible: none is drawn over another, where "10" and "12" would read "112", nor over a label that
// stays put, nor past the edge of the view, and where a crowd leaves no room the oldest in the way makes room, rather
// than a stack to the sky. Every one of them runs on the unscaled clock, so that a pause never holds one over a menu.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/fixed_label.h"

namespace qv {

class FloatingText {
 public:
  virtual ~FloatingText() = default;
  // Where it will be drawn that many seconds from now, if it is still there. A layer compares only the rectangles of
  // its own texts, so they share one space, with y up.
  virtual std::optional<Rect> BoundsIn(float seconds) = 0;
  // Leaves the screen at once, so that a newer one can take its place.
  virtual void GiveWay() = 0;
  // Goes on its way that much further along, when a label has come into it.
  virtual void MoveBy(Vec2 shift) = 0;
  // Where a label that came after it leaves it no room: it leaves the screen, and one that can wait to be shown anew,
  // whole, does so.
  virtual void StandAside() { GiveWay(); }
};

// The live texts of one layer. A text is live from Enter until its pool or form takes it back, and is taken to go the
// way that it said when it entered.
class FloatingTextLayer {
 public:
  // No more are live at once: the oldest gives way to the next, or in order the next finds no place. It also bounds
  // what a new text costs.
  static constexpr std::size_t kMostLive = 16;

  // Nearest: a new text takes the nearest place that is clear. InOrder: it goes below every one that came before it,
  // and where there is no room below them, they are lifted to make room at its start, so that they read in the order
  // they came; where that would lift one past the top of the view, or as many are live as may be, it finds no place,
  // and none of them gives way.
  enum class Stacking { Nearest, InOrder };

  // How far apart two texts stay, and how many places to either side a new text may take, each as much further as the
  // text is wide on its way.
  explicit FloatingTextLayer(float gap, int columns = 0, Stacking stacking = Stacking::Nearest)
      : m_gap(gap), m_columns(columns), m_stacking(stacking) {}

  // How far `text`, which stands where it starts, must be moved to stay inside `view` and to meet neither a live text
  // anywhere on its way nor any of the `fixed` labels: each pair of texts is compared where both will be at the same
  // moments, so it does not run into one that it starts below. It goes up, or to the side and up, whichever is the
  // shorter way, and down only when there is no room above; nowhere when nothing is in the way, so that it then moves
  // exactly as it would have. Where there is no room at all, the oldest text in its way gives way, and then the next,
  // until there is. From then on it is live itself. One that starts wholly outside the view, as over someone out of
  // sight, is not shown: nothing, and it is not live; nor one that only labels leave no room, which would be drawn over
  // one of them, nor, in order, one that has no room below those before it and cannot lift them.
  std::optional<Vec2> Enter(FloatingText& text, const Rect& view, std::span<const Rect> fixed = {});

  // Moves each live text that would meet one of the `fixed` labels on the rest of its way, such as a popup that opened
  // after it, clear of it and of the others, as though it had come after the label; in order, only down, and never past
  // one that came after it. Where there is no room, as beside a window as large as the view, it stands aside. Once a
  // frame.
  void Keep(const Rect& view, std::span<const Rect> fixed);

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

  static Room RoomFor(const std::vector<Rect>& path, const Rect& view);
  std::vector<Moment> MomentsOf(const std::vector<Rect>& path, double now, const Room& room, float column,
                                std::span<const Rect> fixed, std::size_t self = kAvoided) const;
  // Up or to the side and up, else down; or only down.
  std::optional<Vec2> Place(const std::vector<Moment>& moments, const Room& room, float column, bool up = true) const;
  std::optional<Vec2> BelowAll(const std::vector<Moment>& moments, const Room& room) const;
  std::optional<Vec2> LiftAbove(const std::vector<Moment>& moments, const Room& room, const Rect& view);
  static Vec2 StartIn(const Room& room);
  Vec2 Join(FloatingText& text, double now, std::vector<Rect>& path, Vec2 shift);

  std::vector<Live> m_live;  // the oldest first
  float m_gap;
  int m_columns;
  Stacking m_stacking;
};

// A layer of the running game. It measures the labels shown itself, and once a frame, after everything has moved and
// before the frame is drawn, moves its texts clear of a label that has come into their way.
class ShownFloatingTextLayer : public FloatingTextLayer, public Tracked {
 public:
  // On the screen, in pixels, or in the world. `view` follows the view as it moves; without it the layer keeps the
  // last view that a text entered.
  ShownFloatingTextLayer(float gap, int columns, Stacking stacking, bool onScreen, Rect (*view)() = nullptr)
      : FloatingTextLayer(gap, columns, stacking), m_onScreen(onScreen), m_follow(view) {}

  std::optional<Vec2> Enter(FloatingText& text, const Rect& view);

 private:
  void Keep();

  bool m_onScreen;
  Rect (*m_follow)();
  Rect m_view;
};

}  // namespace qv
