#include "engine/core/random.h"

#include <random>

namespace qv {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
  std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / 0xffffff; }

float RandomStream::Range(float low, float high) { return std::lerp(low, high, Value()); }

int RandomStream::Range(int start, int end) {
  const std::int64_t span = std::int64_t{end} - start;
  if (span == 0) return start;
  const auto offset = static_cast<std::int64_t>(Bits() % std::abs(span));
  return static_cast<int>(span > 0 ? start + offset : start - offset);
}

Vec2 RandomStream::InsideUnitCircle() {
  const Vec2 direction = DirectionOf(Range(0.f, 360.f));
  return direction * std::sqrt(Value());
}

RandomStream& Random::Stream() {
  static RandomStream stream(std::random_device{}());
  return stream;
}

}  // namespace qv
