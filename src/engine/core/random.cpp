/*
 * Turns a 64-bit counter into mixed bits, and those into floats, whole numbers and points. One
 * static Run holds the seed and counts stretches and plans, and each new stream's start is worked
 * out from these. Seeding or beginning a stretch replaces the shared stream, while a plan gets a
 * separate one.
 */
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

// Keeps the top 24 bits, which a float holds exactly; dividing by their largest value makes 1
// reachable.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / 0xffffff; }

float RandomStream::Range(float low, float high) { return std::lerp(low, high, Value()); }

int RandomStream::Range(int start, int end) {
  // Widened first, as the difference of two ints can overflow. A backward range counts down:
  // Range(5, 2) gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{end} - start;
  if (span == 0) return start;
  const auto offset = static_cast<std::int64_t>(Bits() % std::abs(span));
  return static_cast<int>(span > 0 ? start + offset : start - offset);
}

Vec2 RandomStream::InsideUnitCircle() {
  const Vec2 direction = DirectionOf(Range(0.f, 360.f));
  // The root spreads points evenly over the area; a plain radius would crowd the centre.
  return direction * std::sqrt(Value());
}

namespace {

constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15;
// Each stretch begins 2^40 draws further along the seed's own sequence than the last, which none draws so far.
constexpr std::uint64_t kStretchApart = kGolden << 40;

struct Run {
  std::uint64_t Seed = std::random_device{}();
  std::uint64_t Stretches = 0;
  std::uint64_t StretchSeed = Seed;
  std::uint64_t Plans = 0;
};

std::uint64_t Mixed(std::uint64_t seed, std::uint64_t with) {
  RandomStream mixer(seed ^ with * kGolden);
  mixer.Bits();
  return mixer.Bits();
}

Run& TheRun() {
  static Run run;
  return run;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  TheRun() = {.Seed = seed, .StretchSeed = seed};
  Stream() = RandomStream(seed);
}

void Random::BeginStretch() {
  Run& run = TheRun();
  run.StretchSeed = run.Seed + run.Stretches++ * kStretchApart;
  run.Plans = 0;
  Stream() = RandomStream(run.StretchSeed);
}

RandomStream Random::NextPlan() {
  Run& run = TheRun();
  return RandomStream(Mixed(run.StretchSeed, ++run.Plans));
}

RandomStream& Random::Stream() {
  static RandomStream stream(TheRun().Seed);
  return stream;
}

}  // namespace qv
