// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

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
//
// A run is cut into stretches (each scene entered is one), and each stretch begins a stream of its own, drawn from
// the seed and the stretch's place in the run alone: how many frames the last one took, and how much it drew, change
// nothing after it. The first stretch after seeding draws the seed's own stream. A plan of a stretch (a wave)
// draws from a stream of its own too, made from the stretch and how many plans came before it there, so that what it
// holds does not hang on how much the game drew meanwhile.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static void BeginStretch();
  static RandomStream NextPlan();
  static RandomStream& Stream();

  static float Value() { return Stream().Value(); }
  static float Range(float low, float high) { return Stream().Range(low, high); }
  static int Range(int start, int end) { return Stream().Range(start, end); }
  static bool Coin() { return Range(0, 2) == 0; }
  static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
  // One element of a list that is not empty.
  static auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }
};

// While it lives, the game's draws come from `stream`, which then holds what they left of it.
class DrawingFrom {
 public:
  explicit DrawingFrom(RandomStream& stream) : m_stream(stream) { std::swap(Random::Stream(), m_stream); }
  ~DrawingFrom() { std::swap(Random::Stream(), m_stream); }
  DrawingFrom(const DrawingFrom&) = delete;
  DrawingFrom& operator=(const DrawingFrom&) = delete;

 private:
  RandomStream& m_stream;
};

}  // namespace qv
