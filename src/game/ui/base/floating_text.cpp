#include "game/ui/base/floating_text.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/ui/rect_transform.h"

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

}  // namespace

Vec2 FloatingTextLayer::Enter(FloatingText& text, const Rect& view) {
  const double now = Clock::PreciseTime();
  std::erase_if(m_live, [&](const Live& live) {
    return !live.Text.IsSameUse() || live.Text == &text || live.Start > now ||
           LookAt(live.Start, now) >= live.Path.size();
  });
  std::erase_if(m_avoided, [](const Ref<RectTransform>& area) { return !area.IsSameUse(); });
  std::vector<Rect> path = PathOf(text);
  if (path.empty()) return {};
  for (; m_live.size() >= kMostLive; m_live.erase(m_live.begin())) m_live.front().Text->GiveWay();

  Rect box = path.front();
  for (const Rect& own : path) box = box.Including(own.Min).Including(own.Max);
  Room room{view.Min - box.Min, view.Max - box.Max};
  for (int axis = 0; axis < 2; ++axis) {
    // Larger than the view, it is at least centred on it.
    if (room.Min[axis] > room.Max[axis]) room.Min[axis] = room.Max[axis] = (room.Min[axis] + room.Max[axis]) / 2;
  }

  // A column is as wide as all the ground that the text covers on its way, so that a flurry spreads out to the sides
  // rather than piling up.
  const float column = box.Size().x + m_gap;
  std::vector<Moment> moments = MomentsOf(path, now, room, column);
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

  // Only what cannot give way fills the view: it then stands where the view has it.
  const Vec2 shift = place.value_or(Vec2(Clamp(0.f, room.Min.x, room.Max.x), Clamp(0.f, room.Min.y, room.Max.y)));
  for (Rect& own : path) own = own.Shifted(shift);
  m_live.push_back({&text, now, std::move(path)});
  return shift;
}

void FloatingTextLayer::Avoid(const Ref<RectTransform>& area) {
  if (std::ranges::find(m_avoided, area) == m_avoided.end()) m_avoided.push_back(area);
}

// Only what comes within its reach to the sides can be in its way.
std::vector<FloatingTextLayer::Moment> FloatingTextLayer::MomentsOf(const std::vector<Rect>& path, double now,
                                                                    const Room& room, float column) const {
  const float start = Clamp(0.f, room.Min.x, room.Max.x);
  const float side = column * static_cast<float>(m_columns);
  const float left = std::max(room.Min.x, start - side) - m_gap;
  const float right = std::min(room.Max.x, start + side) + m_gap;
  const auto inReach = [&](const Rect& own, const Rect& other) {
    return other.Max.x > own.Min.x + left && other.Min.x < own.Max.x + right;
  };
  std::vector<Moment> moments;
  for (std::size_t live = 0; live < m_live.size(); ++live) {
    const std::vector<Rect>& other = m_live[live].Path;
    const std::size_t first = LookAt(m_live[live].Start, now);
    for (std::size_t look = 0; look < path.size() && first + look < other.size(); ++look) {
      if (inReach(path[look], other[first + look]))
        moments.push_back({path[look], other[first + look].Grown(Vec2(m_gap)), live});
    }
  }
  for (const Ref<RectTransform>& area : m_avoided) {
    if (!area->Object().IsActiveInHierarchy()) continue;
    const Rect other = area->WorldBounds().Grown(Vec2(m_gap));
    for (const Rect& own : path) {
      if (inReach(own, other)) moments.push_back({own, other, kAvoided});
    }
  }
  return moments;
}

// The shortest way up from where the view lets it start, straight or a column or more to either side, that keeps it
// inside; else the shortest way down. The sides come nearest first, and one that is further than the best way found
// cannot be shorter.
std::optional<Vec2> FloatingTextLayer::Place(const std::vector<Moment>& moments, const Room& room, float column) const {
  const Vec2 start(Clamp(0.f, room.Min.x, room.Max.x), Clamp(0.f, room.Min.y, room.Max.y));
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
  if (std::optional<Vec2> up = shortest(true)) return up;
  return shortest(false);
}

}  // namespace qv
