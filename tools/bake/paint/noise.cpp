/*
 * Derives repeatable values from seeds and coordinates, with no stored random state. Chance hashes
 * with MixSeed, Lattice blends Chance between cell corners, and Fractal sums lattices of shrinking
 * cells.
 */
#include "bake/paint/noise.h"

namespace qv::bake::art {
namespace {

// The second remainder lifts negatives: -1 of 4 becomes 3. A count of 0 marks an axis that does
// not tile.
int Wrap(int index, int count) { return count > 0 ? (index % count + count) % count : index; }

// How many cells make up the period; stretches `cellSize` so that they do so exactly.
int FitCells(float period, float& cellSize) {
  if (period <= 0) return 0;
  // Period 64 with cells of 10 gives 6 cells, each stretched to 10.67. At least one is kept when
  // cells outgrow the period.
  const int count = std::max(1, static_cast<int>(std::lround(period / cellSize)));
  cellSize = period / static_cast<float>(count);
  return count;
}

float EaseInOut(float t) { return t * t * (3 - 2 * t); }

}  // namespace

uint32_t MixSeed(uint32_t seed, uint32_t salt) {
  uint32_t bits = seed ^ (salt + 0x9e3779b9u + (seed << 6) + (seed >> 2));
  bits = (bits ^ (bits >> 16)) * 0x7feb352du;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
  return bits ^ (bits >> 16);
}

uint32_t SeedOfText(std::string_view text) {
  uint32_t seed = 0;
  for (const char letter : text) seed = MixSeed(seed, static_cast<unsigned char>(letter));
  return seed;
}

float Chance(uint32_t seed, int x, int y) {
  const uint32_t bits = MixSeed(MixSeed(seed, static_cast<uint32_t>(x)), static_cast<uint32_t>(y));
  // A float holds 24 bits exactly, so the result cannot round up to 1.
  return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

float DitherThreshold(int x, int y) {
  static constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Half a step keeps the threshold between 1/32 and 31/32, and the masks also wrap negative
  // coordinates.
  return (kBayer[y & 3][x & 3] + 0.5f) / 16;
}

Lattice::Lattice(uint32_t seed, Vec2 cellSize, Vec2 period)
    : m_seed(seed), m_cellSize(std::max(cellSize.x, 0.5f), std::max(cellSize.y, 0.5f)) {
  m_columns = FitCells(period.x, m_cellSize.x);
  m_rows = FitCells(period.y, m_cellSize.y);
}

float Lattice::ChanceAt(int column, int row, uint32_t salt) const {
  return Chance(m_seed + salt, Wrap(column, m_columns), Wrap(row, m_rows));
}

float Lattice::Smooth(Vec2 point) const {
  const Vec2 cells = ToCells(point);
  const int column = static_cast<int>(std::floor(cells.x));
  const int row = static_cast<int>(std::floor(cells.y));
  const float across = EaseInOut(cells.x - static_cast<float>(column));
  const float up = EaseInOut(cells.y - static_cast<float>(row));
  const float below = std::lerp(ChanceAt(column, row), ChanceAt(column + 1, row), across);
  const float above = std::lerp(ChanceAt(column, row + 1), ChanceAt(column + 1, row + 1), across);
  return std::lerp(below, above, up) * 2 - 1;
}

float Noise::Fractal(Vec2 point, Vec2 cellSize, int octaves, bool creased) const {
  float sum = 0;
  float weight = 0.75f;
  for (int octave = 0; octave < octaves; ++octave) {
    // A salt per octave keeps the layers from repeating one pattern.
    const float value = Cells(cellSize, static_cast<uint32_t>(octave)).Smooth(point);
    // Creasing folds the noise so that it peaks at 0.8 where the value crosses zero.
    sum += weight * (creased ? 0.8f - 2 * std::abs(value) : value);
    weight *= 0.45f;
    cellSize *= 0.45f;
  }
  return sum;
}

}  // namespace qv::bake::art
