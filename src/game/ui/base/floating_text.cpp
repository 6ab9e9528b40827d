#include "game/ui/base/floating_text.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/services/camera/camera_component.h"
#include "game/shell/my_game_entry.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

// Fine enough that nothing a layer holds moves further than its gap between two looks.
constexpr float kLookSeconds = 0.01f;
// No text floats for longer.
constexpr float kLongestLife = 10;

// The lifts, from and to, at which the new text would meet another at one moment. Rectangles that only touch do not
// meet, so both ends are clear.
using Bar = std::pair<float, float>;

std::vector<Rect> PathOf(FloatingText& text) {
  std::vector<Rect> path;
  for (int look = 0; look * kLookSeconds < kLongestLife; ++look) {
    const std::optional<Rect> own = text.BoundsIn(static_cast<float>(look) * kLookSeconds);
    if (!own) break;
    path.push_back(*own);
  }
  return path;
}

std::size_t LookAt(double start, double now) {
  return static_cast<std::size_t>(std::lround((now - start) / kLookSeconds));
}

// The lowest lift from `start` up that no bar holds. A bar that starts within rounding of it, as where a text takes the
// place of one that touched another, is clear.
float LowestClear(std::vector<Bar> bars, float start) {
  std::ranges::sort(bars);
  float lift = start;
  for (const auto& [low, high] : bars) {
    if (low >= lift - 1e-5f * (1 + std::abs(lift))) break;
    lift = std::max(lift, high);
  }
  return lift;
}

Rect BoxOf(const std::vector<Rect>& path) {
  Rect box = path.front();
  for (const Rect& own : path) box = box.Including(own);
  return box;
}

Affine WorldToScreen() {
  const Camera& camera = MyGameEntry::MyCamera->MainCamera();
  return camera.WorldToPixels(camera.PixelSize());
}

// Under a menu that covers play, what floats over play goes on its way under the menu's window, as play itself does,
// rather than leap to the edge of the view around it.
std::vector<Rect> LabelsFor(bool onScreen) {
  return FixedLabel::Shown(onScreen, WorldToScreen(), onScreen || !UIExtension::IsPlayCovered());
}

bool Meet(const Rect& a, const Rect& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

}  // namespace

FloatingTextLayer::Room FloatingTextLayer::RoomFor(const std::vector<Rect>& path, const Rect& view) {
  const Rect box = BoxOf(path);
  Room room{view.Min - box.Min, view.Max - box.Max};
  for (int axis = 0; axis < 2; ++axis) {
    // Larger than the view, it is at least centred on it.
    if (room.Min[axis] > room.Max[axis]) room.Min[axis] = room.Max[axis] = (room.Min[axis] + room.Max[axis]) / 2;
  }
  return room;
}

std::optional<Vec2> FloatingTextLayer::Enter(FloatingText& text, const Rect& view, std::span<const Rect> fixed) {
  const double now = Clock::PreciseRealTime();
  std::erase_if(m_live, [&](const Live& live) {
    return !live.Text.IsSameUse() || live.Text == &text || live.Start > now ||
           LookAt(live.Start, now) >= live.Path.size();
  });
  std::vector<Rect> path = PathOf(text);
  if (path.empty() || !Meet(path.front(), view)) return std::nullopt;
  // In order, each that came before is read to its end.
  if (m_stacking == Stacking::InOrder && m_live.size() >= kMostLive) return std::nullopt;
  for (; m_live.size() >= kMostLive; m_live.erase(m_live.begin())) m_live.front().Text->GiveWay();

  const Room room = RoomFor(path, view);
  // A column is as wide as all the ground that the text covers on its way, so that a flurry spreads out to the sides
  // rather than piling up.
  const float column = BoxOf(path).Size().x + m_gap;
  std::vector<Moment> moments = MomentsOf(path, now, room, column, fixed);
  if (m_stacking == Stacking::InOrder) {
    if (const std::optional<Vec2> below = BelowAll(moments, room)) return Join(text, now, path, *below);
    if (const std::optional<Vec2> start = LiftAbove(moments, room, view)) return Join(text, now, path, *start);
    // Anywhere else it would stand above one that came before it.
    return std::nullopt;
  }
  std::vector<std::size_t> gaveWay;
  std::optional<Vec2> place;
  while (!(place = Place(moments, room, column))) {
    const auto oldest = std::ranges::min_element(moments, {}, &Moment::Owner);
    if (oldest == moments.end() || oldest->Owner == kAvoided) break;
    const std::size_t owner = oldest->Owner;
    m_live[owner].Text->GiveWay();
    gaveWay.push_back(owner);
    std::erase_if(moments, [&](const Moment& moment) { return moment.Owner == owner; });
  }
  for (const std::size_t owner : gaveWay | std::views::reverse) m_live.erase(m_live.begin() + static_cast<long>(owner));

  // Only labels, which cannot give way, leave it no room: it would be drawn over one of them.
  if (!place) return std::nullopt;
  return Join(text, now, path, *place);
}

// Below every one before it that it would meet, and then clear of whatever else is there, so that a gap that one of
// them left higher up is never taken.
std::optional<Vec2> FloatingTextLayer::BelowAll(const std::vector<Moment>& moments, const Room& room) const {
  const Vec2 start = StartIn(room);
  float lift = start.y;
  std::vector<Bar> bars;
  for (const auto& [own, other, owner] : moments) {
    if (own.Min.x + start.x >= other.Max.x || other.Min.x >= own.Max.x + start.x) continue;
    if (owner != kAvoided) lift = std::min(lift, other.Min.y - own.Max.y);
    bars.emplace_back(own.Min.y - other.Max.y, own.Max.y - other.Min.y);
  }
  lift = -LowestClear(std::move(bars), -lift);
  if (lift < room.Min.y) return std::nullopt;
  return Vec2(start.x, lift);
}

Vec2 FloatingTextLayer::Join(FloatingText& text, double now, std::vector<Rect>& path, Vec2 shift) {
  for (Rect& own : path) own = own.Shifted(shift);
  m_live.push_back({&text, now, std::move(path)});
  return shift;
}

// It takes its start, and all the others in its reach, which came before it, are lifted together just far enough to
// stand above it, so that the order they came in stays. Nothing when a label is in its way there, or when the lift
// would take one of them past the top of the view, where it would be cut short.
std::optional<Vec2> FloatingTextLayer::LiftAbove(const std::vector<Moment>& moments, const Room& room,
                                                 const Rect& view) {
  const Vec2 start = StartIn(room);
  float lift = 0;
  std::vector<std::size_t> lifted;
  for (const auto& [own, other, owner] : moments) {
    const Rect placed = own.Shifted(start);
    if (placed.Min.x >= other.Max.x || other.Min.x >= placed.Max.x) continue;
    if (owner == kAvoided) {
      if (Meet(placed, other)) return std::nullopt;
      continue;
    }
    lift = std::max(lift, placed.Max.y - other.Min.y);
    if (std::ranges::find(lifted, owner) == lifted.end()) lifted.push_back(owner);
  }
  const auto pastTheTop = [&](std::size_t owner) {
    return BoxOf(m_live[owner].Path).Shifted(Vec2(0, lift)).Max.y > view.Max.y;
  };
  if (std::ranges::any_of(lifted, pastTheTop)) return std::nullopt;
  for (const std::size_t owner : lifted) {
    Live& live = m_live[owner];
    for (Rect& own : live.Path) own = own.Shifted(Vec2(0, lift));
    live.Text->MoveBy(Vec2(0, lift));
  }
  return start;
}

Vec2 FloatingTextLayer::StartIn(const Room& room) {
  return {Clamp(0.f, room.Min.x, room.Max.x), Clamp(0.f, room.Min.y, room.Max.y)};
}

void FloatingTextLayer::Keep(const Rect& view, std::span<const Rect> fixed) {
  const double now = Clock::PreciseRealTime();
  std::erase_if(m_live, [&](const Live& live) {
    return !live.Text.IsSameUse() || live.Start > now || LookAt(live.Start, now) >= live.Path.size();
  });
  for (std::size_t index = 0; index < m_live.size();) {
    Live& live = m_live[index];
    if (live.Path.size() <= LookAt(live.Start, now)) {
      ++index;
      continue;
    }
    std::vector<Rect> rest(live.Path.begin() + static_cast<long>(LookAt(live.Start, now)), live.Path.end());
    const Rect box = BoxOf(rest);
    const auto meets = [&](const Rect& label) {
      // Less a hair of rounding, as where it entered: one that was placed against the label does not meet it.
      const float hair =
          1e-5f *
          (1 + std::max({std::abs(label.Min.x), std::abs(label.Min.y), std::abs(label.Max.x), std::abs(label.Max.y)}));
      const Rect clear = label.Grown(Vec2(m_gap - hair));
      return Meet(box, clear) && std::ranges::any_of(rest, [&](const Rect& own) { return Meet(own, clear); });
    };
    if (std::ranges::none_of(fixed, meets)) {
      ++index;
      continue;
    }
    const Room room = RoomFor(rest, view);
    const float column = box.Size().x + m_gap;
    const std::vector<Moment> moments = MomentsOf(rest, now, room, column, fixed, index);
    std::optional<Vec2> place;
    if (m_stacking == Stacking::Nearest) {
      place = Place(moments, room, column);
    } else if ((place = Place(moments, room, column, false))) {
      // Only down, and never past one that came after it.
      const Rect moved = rest.front().Shifted(*place);
      for (std::size_t later = index + 1; later < m_live.size() && place; ++later) {
        const Live& next = m_live[later];
        const std::size_t look = LookAt(next.Start, now);
        if (look < next.Path.size() && moved.Min.y < next.Path[look].Max.y) place.reset();
      }
    }
    // A label that has only come into the gap around it, as one that bobs or follows someone does, leaves it be: it
    // is not drawn over the label, and it would otherwise go and come back as the label moves to and fro.
    const auto covers = [&](const Rect& label) {
      return std::ranges::any_of(rest, [&](const Rect& own) { return Meet(own, label); });
    };
    if (!place && std::ranges::none_of(fixed, covers)) {
      ++index;
      continue;
    }
    if (!place) {
      // Where there is no room, as beside a window as large as the view, it goes rather than be drawn over the label;
      // in order, so do those that came after it, which would otherwise be read before it.
      const auto from = m_live.begin() + static_cast<long>(index);
      const auto to = m_stacking == Stacking::InOrder ? m_live.end() : from + 1;
      std::vector<Ref<FloatingText>> aside;
      for (auto going = from; going != to; ++going) aside.push_back(going->Text);
      m_live.erase(from, to);
      for (const Ref<FloatingText>& text : aside) {
        if (text.IsSameUse()) text->StandAside();
      }
      continue;
    }
    for (Rect& own : live.Path) own = own.Shifted(*place);
    live.Text->MoveBy(*place);
    ++index;
  }
}

// Only what comes within its reach to the sides can be in its way; `self` is the live one that is being placed again.
std::vector<FloatingTextLayer::Moment> FloatingTextLayer::MomentsOf(const std::vector<Rect>& path, double now,
                                                                    const Room& room, float column,
                                                                    std::span<const Rect> fixed,
                                                                    std::size_t self) const {
  const float start = Clamp(0.f, room.Min.x, room.Max.x);
  const float side = column * static_cast<float>(m_columns);
  const float left = std::max(room.Min.x, start - side) - m_gap;
  const float right = std::min(room.Max.x, start + side) + m_gap;
  const auto inReach = [&](const Rect& own, const Rect& other) {
    return other.Max.x > own.Min.x + left && other.Min.x < own.Max.x + right;
  };
  std::vector<Moment> moments;
  for (std::size_t live = 0; live < m_live.size(); ++live) {
    if (live == self) continue;
    const std::vector<Rect>& other = m_live[live].Path;
    const std::size_t first = LookAt(m_live[live].Start, now);
    for (std::size_t look = 0; look < path.size() && first + look < other.size(); ++look) {
      if (inReach(path[look], other[first + look]))
        moments.push_back({path[look], other[first + look].Grown(Vec2(m_gap)), live});
    }
  }
  for (const Rect& label : fixed) {
    const Rect other = label.Grown(Vec2(m_gap));
    for (const Rect& own : path) {
      if (inReach(own, other)) moments.push_back({own, other, kAvoided});
    }
  }
  return moments;
}

// The shortest way up from where the view lets it start, straight or a column or more to either side, that keeps it
// inside; else the shortest way down. The sides come nearest first, and one that is further than the best way found
// cannot be shorter.
std::optional<Vec2> FloatingTextLayer::Place(const std::vector<Moment>& moments, const Room& room, float column,
                                             bool up) const {
  const Vec2 start = StartIn(room);
  std::vector<float> sides{start.x};
  for (int place = 1; place <= m_columns; ++place) {
    for (const float dx :
         {start.x + column * static_cast<float>(place), start.x - column * static_cast<float>(place)}) {
      if (dx >= room.Min.x && dx <= room.Max.x) sides.push_back(dx);
    }
  }
  // The moments of one text follow each other, and bar much the same lifts, so those that overlap are joined first.
  const auto barsAt = [&](float dx) {
    std::vector<Bar> bars;
    for (const auto& [own, other, owner] : moments) {
      if (own.Min.x + dx >= other.Max.x || other.Min.x >= own.Max.x + dx) continue;
      const Bar bar(other.Min.y - own.Max.y, other.Max.y - own.Min.y);
      if (!bars.empty() && bar.first < bars.back().second && bars.back().first < bar.second) {
        bars.back() = {std::min(bars.back().first, bar.first), std::max(bars.back().second, bar.second)};
      } else {
        bars.push_back(bar);
      }
    }
    return bars;
  };
  const auto shortest = [&](bool upwards) {
    std::optional<Vec2> best;
    for (const float dx : sides) {
      if (best && std::abs(dx) >= Length(*best)) continue;
      std::vector<Bar> bars = barsAt(dx);
      if (!upwards) {
        for (Bar& bar : bars) bar = {-bar.second, -bar.first};
      }
      const float lift = upwards ? LowestClear(std::move(bars), start.y) : -LowestClear(std::move(bars), -start.y);
      const bool inside = upwards ? lift <= room.Max.y : lift >= room.Min.y;
      if (inside && (!best || Length(Vec2(dx, lift)) < Length(*best))) best = Vec2(dx, lift);
    }
    return best;
  };
  if (!up) return shortest(false);
  if (std::optional<Vec2> above = shortest(true)) return above;
  return shortest(false);
}

std::optional<Vec2> ShownFloatingTextLayer::Enter(FloatingText& text, const Rect& view) {
  CallbackList<>& settled = World::Get().Settled;
  if (!settled.Contains({this, &ShownFloatingTextLayer::Keep})) settled.Add(this, &ShownFloatingTextLayer::Keep);
  m_view = view;
  const std::vector<Rect> labels = LabelsFor(m_onScreen);
  return FloatingTextLayer::Enter(text, view, labels);
}

void ShownFloatingTextLayer::Keep() {
  if (m_follow) m_view = m_follow();
  const std::vector<Rect> labels = LabelsFor(m_onScreen);
  FloatingTextLayer::Keep(m_view, labels);
}

}  // namespace qv
