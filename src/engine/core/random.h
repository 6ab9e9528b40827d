// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace qv {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : m_state(seed) {}

  std::uint64_t Bits();
  // Floats include both ends.
  float Value();
  float Range(float low, float high);
  // Whole numbers exclude `end`, unless it equals `start`.
  int Range(int start, int end);
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t m_state;
};

// The game's one generator, unpredictable until it is seeded. What only decorates, such as particles, keeps a
// stream of its own so that it cannot change a run.
class Random {
 public:
  static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
  static RandomStream& Stream();

  static float Value() { return Stream().Value(); }
  static float Range(float low, float high) { return Stream().Range(low, high); }
  static int Range(int start, int end) { return Stream().Range(start, end); }
  static bool Coin() { return Range(0, 2) == 0; }
  static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
  // One element of a list that is not empty.
  static auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }
};

}  // namespace qv
