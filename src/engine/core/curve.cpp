/*
 * Evaluates a cubic Hermite spline through its keys. The constructor sorts them by time, which the
 * binary search in Evaluate relies on, and SlopeAt gives the slope at both ends of the segment
 * found.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace qv {
namespace {

float TimeOf(Vec2 key) { return key.x; }
float SlopeBetween(Vec2 a, Vec2 b) { return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0; }

}  // namespace

Curve::Curve(std::vector<Vec2> keys) : m_keys(std::move(keys)) { std::ranges::stable_sort(m_keys, {}, TimeOf); }

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  if (!(time > m_keys.front().x)) return m_keys.front().y;
  if (time >= m_keys.back().x) return m_keys.back().y;

  // The first key later than `time`. The two returns above keep it inside the list with a key
  // before it, so span.x is above 0.
  const std::size_t next = std::ranges::upper_bound(m_keys, time, {}, TimeOf) - m_keys.begin();
  const Vec2 from = m_keys[next - 1];
  const Vec2 span = m_keys[next] - from;
  const float t = (time - from.x) / span.x;
  const float bend = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
  return from.y + span.y * t * t * (3 - 2 * t) + span.x * bend * t * (1 - t);
}

// The harmonic mean of the slopes on both sides, and flat at a peak, keeps the curve between its keys.
float Curve::SlopeAt(std::size_t key) const {
  if (key == 0) return SlopeBetween(m_keys[0], m_keys[1]);
  const float before = SlopeBetween(m_keys[key - 1], m_keys[key]);
  if (key + 1 == m_keys.size()) return before;
  const float after = SlopeBetween(m_keys[key], m_keys[key + 1]);
  // Slopes 1 and 3 give 2 * 3 / 4 = 1.5.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace qv
