/*
 * Maps points to tone offsets that draw bricks, planks, shingles, stones or stripes. MakePattern
 * takes the first entry of kPatterns that is set as an option and binds its function to a lattice
 * and a strength. The functions find the point's place in its cell and return a negative tone for
 * joints and shaded edges and a positive one for lit edges. Bricks, planks and shingles share
 * BlockAt, and measure their edges in pixels whatever the cell size.
 */
#include "bake/paint/textures.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace qv::bake::art {
namespace {

constexpr float kJoint = -1.9f;
constexpr float kLitEdge = 0.55f;
constexpr float kShadedEdge = -0.4f;

struct Block {
  Vec2 Within;  // pixels from the block's bottom left
  float Tone;   // each block is a little lighter or darker than its neighbours
};

// The block under `point` in courses that are shifted by half a block in turn, or at random.
Block BlockAt(const Lattice& cells, Vec2 point, bool irregular) {
  Vec2 position = cells.ToCells(point);
  const int row = FloorToInt(position.y);
  // The lowest bit is 1 for odd rows below zero too, so the courses go on alternating across the
  // origin.
  position.x += irregular ? cells.ChanceAt(0, row, 7) : 0.5f * static_cast<float>(row & 1);
  // In row 3, an x of 2.25 shifts to 2.75: column 2, and 6 pixels into a cell 8 wide.
  return {glm::fract(position) * cells.CellSize(), (cells.ChanceAt(FloorToInt(position.x), row) - 0.6f) * 0.8f};
}

float Bricks(const Lattice& cells, Vec2 point) {
  const auto [within, tone] = BlockAt(cells, point, false);
  const Vec2 fromFarCorner = cells.CellSize() - within;
  // Adds the distances to the nearest upright and level edges of the brick's face. Half a pixel
  // from both gives 1 and is cut away; 1.5 and 0.5 give 2 and stay. Low bricks keep their corners.
  const bool wornCorner = std::min(within.x - 1, fromFarCorner.x) + std::min(within.y - 1, fromFarCorner.y) < 1.5f;
  if (within.x < 1 || within.y < 1 || (wornCorner && cells.CellSize().y > 7)) return kJoint;
  // The joint takes up just the left and bottom pixels, so neighbours share one. Testing the top
  // and right first lets the lit edge win where it meets a shaded one.
  if (fromFarCorner.y < 1 || fromFarCorner.x < 1) return tone + kLitEdge;
  return within.y < 2 || within.x < 2 ? tone + kShadedEdge : tone;
}

// Planks run along the longer side of their cell.
float Planks(const Lattice& cells, Vec2 point) {
  // Wide cells shift each row by a random amount, and the others by half a cell in every second
  // row.
  const auto [within, tone] = BlockAt(cells, point, cells.CellSize().x > cells.CellSize().y);
  if (within.x < 1 || within.y < 1) return kJoint;
  const float grain = cells.Smooth(point * 5.f) > 0.35f ? -0.3f : 0;
  const Vec2 fromFarCorner = cells.CellSize() - within;
  return tone * 0.7f + (std::min(fromFarCorner.x, fromFarCorner.y) < 1 ? kLitEdge * 0.7f : grain);
}

float Shingles(const Lattice& cells, Vec2 point) {
  const auto [within, tone] = BlockAt(cells, point, false);
  const Vec2 share = within / cells.CellSize();
  // A parabola that rounds the lower edge: in a cell 8 high, the lip is 0 in the middle and 3.6 at
  // the sides.
  const float lip = std::pow(2 * share.x - 1, 2.f) * cells.CellSize().y * 0.45f;
  if (within.y < lip + 0.8f) return kJoint * 0.8f;
  if (within.y < lip + 2) return tone * 0.6f + kLitEdge;
  return tone * 0.6f + (share.y > 0.75f ? kShadedEdge : 0);
}

// Irregular rounded stones: the regions nearest to one random site per cell.
float Stones(const Lattice& cells, Vec2 point) {
  struct Site {
    Vec2 Offset{1e4f, 1e4f};
    float Tone = 0;
  } nearest, second;
  const Vec2 position = cells.ToCells(point);
  for (int row = FloorToInt(position.y) - 1; row <= FloorToInt(position.y) + 1; ++row) {
    for (int column = FloorToInt(position.x) - 1; column <= FloorToInt(position.x) + 1; ++column) {
      const Vec2 jitter(cells.ChanceAt(column, row, 1), cells.ChanceAt(column, row, 2));
      Site site{Vec2(column, row) + 0.1f + jitter * 0.8f - position, (cells.ChanceAt(column, row) - 0.6f) * 0.8f};
      // After the swap, site holds the former nearest, which then competes for second place.
      if (glm::length(site.Offset) < glm::length(nearest.Offset)) std::swap(site, nearest);
      if (glm::length(site.Offset) < glm::length(second.Offset)) second = site;
    }
  }
  const Vec2 outward = glm::normalize(second.Offset - nearest.Offset);
  const float rounding = 0.1f * std::pow(glm::length(nearest.Offset) * 1.3f, 4.f);
  // The border lies halfway between the two sites. With offsets of -0.2 and 0.6 along x it is 0.2
  // cells away, less a rounding that grows quickly away from the site.
  const float cellsToEdge = glm::dot((nearest.Offset + second.Offset) / 2.f, outward) - rounding;
  // Converts cells to pixels along that direction: 0.2 cells of 8 by 8 pixels make 1.6, which is
  // within the lit edge if the border is to the right.
  const float toEdge = cellsToEdge / glm::length(outward / cells.CellSize());
  if (toEdge < 0.5f) return kJoint;
  const float facing = glm::dot(outward, Vec2(0.45f, 0.89f));
  if (toEdge < 2 && facing > 0.35f) return nearest.Tone + kLitEdge;
  return toEdge < 3 && facing < -0.2f ? nearest.Tone + kShadedEdge : nearest.Tone;
}

float Stripes(const Lattice& cells, Vec2 point) {
  const Vec2 position = cells.ToCells(point);
  // Adding x and y makes the stripes diagonal, with half of each period darkened.
  return glm::fract(position.x + position.y) < 0.5f ? -0.7f : 0;
}

constexpr std::pair<std::string_view, float (*)(const Lattice&, Vec2)> kPatterns[] = {
    {"bricks", Bricks}, {"planks", Planks}, {"shingles", Shingles}, {"stones", Stones}, {"stripes", Stripes}};

}  // namespace

Pattern MakePattern(const Options& options, const Noise& noise) {
  // If several patterns are set, the order of the table decides.
  for (const auto& [name, tone] : kPatterns) {
    const auto value = options.Get(name);
    if (!value) continue;
    const float strength = value->NumberOr(2, 1);
    return [=, cells = noise.Cells(value->Pair())](Vec2 point) { return tone(cells, point) * strength; };
  }
  return {};
}

}  // namespace qv::bake::art
