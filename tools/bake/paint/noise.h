// Repeatable randomness for painting: hashes, smooth noise that can tile, and the ordered dither.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace qv::bake::art {

uint32_t MixSeed(uint32_t seed, uint32_t salt);
uint32_t SeedOfText(std::string_view text);

// A number from 0 up to 1 that depends on nothing but the arguments.
float Chance(uint32_t seed, int x = 0, int y = 0);

// The 4 x 4 Bayer threshold of a pixel, between 0 and 1.
float DitherThreshold(int x, int y);

// Cells laid over the plane. Along an axis that tiles they are stretched to fit the period, and their numbers wrap.
class Lattice {
 public:
  Lattice(uint32_t seed, Vec2 cellSize, Vec2 period);

  Vec2 CellSize() const { return m_cellSize; }
  Vec2 ToCells(Vec2 point) const { return point / m_cellSize; }
  float ChanceAt(int column, int row, uint32_t salt = 0) const;
  // Smooth noise from -1 to 1 with features about one cell wide.
  float Smooth(Vec2 point) const;

 private:
  uint32_t m_seed;
  Vec2 m_cellSize;
  int m_columns = 0;
  int m_rows = 0;
};

struct Noise {
  uint32_t Seed = 0;
  Vec2 Period{0, 0};  // zero along an axis that does not tile

  Lattice Cells(Vec2 cellSize, uint32_t salt = 0) const { return {MixSeed(Seed, salt), cellSize, Period}; }
  // Layers of ever finer and fainter noise, from about -1 to 1. Creased layers make peaks rather than swells.
  float Fractal(Vec2 point, Vec2 cellSize, int octaves, bool creased = false) const;
};

}  // namespace qv::bake::art
