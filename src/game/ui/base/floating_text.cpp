#include "game/ui/base/floating_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace qv {
namespace {

// Fine enough that nothing a layer holds moves further than its gap between two looks.
constexpr float kLookSeconds = 0.01f;
// No text floats for longer.
constexpr float kLongestLife = 10;

}  // namespace

Vec2 FloatingTextLayer::Enter(FloatingText& text) {
  const double now = Clock::PreciseTime();
  std::erase_if(m_live,
                [&](const Live& live) { return !live.Text.IsSameUse() || live.Text == &text || live.Start > now; });
  std::vector<Rect> path;
  for (int look = 0; look * kLookSeconds < kLongestLife; ++look) {
    const std::optional<Rect> own = text.BoundsIn(static_cast<float>(look) * kLookSeconds);
    if (!own) break;
    path.push_back(*own);
  }
  if (path.empty()) return {};

  // Only what comes within its reach to the sides can be in its way.
  const float column = path.front().Size().x + m_gap;
  const float reach = column * static_cast<float>(m_columns) + m_gap;
  std::vector<Moment> moments;
  for (const Live& live : m_live) {
    const auto first = static_cast<std::size_t>(std::lround((now - live.Start) / kLookSeconds));
    for (std::size_t look = 0; look < path.size() && first + look < live.Path.size(); ++look) {
      const Rect& own = path[look];
      const Rect& other = live.Path[first + look];
      if (other.Max.x > own.Min.x - reach && other.Min.x < own.Max.x + reach) {
        moments.push_back({own, other.Grown(Vec2(m_gap))});
      }
    }
  }

  Vec2 best(0, LiftAt(moments, 0));
  for (int place = 1; place <= m_columns && column * static_cast<float>(place) < Length(best); ++place) {
    for (const float dx : {column * static_cast<float>(place), -column * static_cast<float>(place)}) {
      const Vec2 shift(dx, LiftAt(moments, dx));
      if (Length(shift) < Length(best)) best = shift;
    }
  }
  for (Rect& own : path) own = own.Shifted(best);
  m_live.push_back({&text, now, std::move(path)});
  return best;
}

// Each moment at which it would meet the other from there bars the lifts between its being just below and just above
// it (rectangles that only touch do not meet). The answer is the lowest lift that none bars. The moments of one text
// follow each other, and bar much the same lifts, so those that overlap are joined first.
float FloatingTextLayer::LiftAt(const std::vector<Moment>& moments, float dx) {
  std::vector<std::pair<float, float>> barred;
  for (const auto& [own, other] : moments) {
    if (own.Min.x + dx >= other.Max.x || other.Min.x >= own.Max.x + dx) continue;
    const std::pair<float, float> bar(other.Min.y - own.Max.y, other.Max.y - own.Min.y);
    if (!barred.empty() && bar.first < barred.back().second && barred.back().first < bar.second) {
      barred.back() = {std::min(barred.back().first, bar.first), std::max(barred.back().second, bar.second)};
    } else {
      barred.push_back(bar);
    }
  }
  std::ranges::sort(barred);
  float lift = 0;
  for (const auto& [low, high] : barred) {
    if (low >= lift) break;
    lift = std::max(lift, high);
  }
  return lift;
}

}  // namespace qv
