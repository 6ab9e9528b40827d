#include "game/ui/base/floating_text.h"

#include <algorithm>

namespace qv {
namespace {

// Fine enough that nothing a layer holds moves further than its gap between two looks.
constexpr float kLookSeconds = 0.01f;
// No text floats for longer.
constexpr float kLongestLife = 10;

// Rectangles that only touch do not meet.
bool Meet(const Rect& a, const Rect& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

}  // namespace

Vec2 FloatingTextLayer::Enter(FloatingText& text) {
  std::erase_if(m_live, [&text](const Ref<FloatingText>& live) { return !live.IsSameUse() || live == &text; });
  std::vector<Moment> moments;
  for (int look = 0; look * kLookSeconds < kLongestLife; ++look) {
    const float seconds = static_cast<float>(look) * kLookSeconds;
    const std::optional<Rect> own = text.BoundsIn(seconds);
    if (!own) break;
    for (const Ref<FloatingText>& live : m_live) {
      if (const std::optional<Rect> other = live->BoundsIn(seconds)) {
        moments.push_back({*own, {other->Min - Vec2(m_gap), other->Max + Vec2(m_gap)}});
      }
    }
  }
  m_live.emplace_back(&text);

  Vec2 best(0, LiftAt(moments, 0));
  const std::optional<Rect> start = text.BoundsIn(0);
  const float column = start ? start->Size().x + m_gap : 0;
  for (int place = 1; place <= m_columns && column * static_cast<float>(place) < Length(best); ++place) {
    for (const float dx : {column * static_cast<float>(place), -column * static_cast<float>(place)}) {
      const Vec2 shift(dx, LiftAt(moments, dx));
      if (Length(shift) < Length(best)) best = shift;
    }
  }
  return best;
}

// Each pass lifts it past what it still meets. Once above a rectangle it never meets that one again.
float FloatingTextLayer::LiftAt(const std::vector<Moment>& moments, float dx) {
  float lift = 0;
  for (bool lifted = true; lifted;) {
    lifted = false;
    for (const auto& [own, other] : moments) {
      const float clear = other.Max.y - own.Min.y;
      if (clear <= lift || !Meet({own.Min + Vec2(dx, lift), own.Max + Vec2(dx, lift)}, other)) continue;
      lift = clear;
      lifted = true;
    }
  }
  return lift;
}

}  // namespace qv
