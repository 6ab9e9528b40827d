/*
 * Turns lists of numbers into tiles with finished rectangles, and draws those that the view
 * touches. LayTiles builds the tiles and their bounds from the lists, and AddPatch appends to the
 * result, so laying again drops what was added. Tiles point at sprites without owning them, so the
 * atlas has to keep those alive for as long as the tiles are used. A stamp is drawn whole, while a
 * patch is cut into repeats of its sprite.
 */
#include "engine/render/tile_map.h"

#include <algorithm>

#include <glm/common.hpp>

namespace qv {
namespace {

// Rectangles that do not overlap give a Min beyond the Max, so Draw tests for an overlap before
// DrawPatch cuts a patch to the view.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)}; }

}  // namespace

void TileMap::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("Atlas", Atlas);
  fields("Color", Color);
  fields("Patches", Patches);
  fields("Stamps", Stamps);
}

void TileMap::LayTiles() {
  m_patches.clear();
  m_stamps.clear();
  m_bounds = {};
  const auto add = [this](std::vector<Tile>& tiles, const Tile& tile) {
    tiles.push_back(tile);
    m_bounds = m_bounds.Including(tile.Area);
  };
  for (const auto& [name, numbers] : Patches) {
    const Sprite& sprite = SpriteNamed(name);
    // An incomplete group at the end is passed over: six numbers make one patch.
    for (std::size_t i = 0; i + 3 < numbers.size(); i += 4) {
      const Vec2 corner(numbers[i], numbers[i + 1]);
      add(m_patches, {&sprite, {corner, corner + Vec2(numbers[i + 2], numbers[i + 3])}});
    }
  }
  for (const auto& [name, numbers] : Stamps) {
    const Sprite& sprite = SpriteNamed(name);
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
      const Vec2 mirror(numbers[i + 2], 1);
      // Mirroring is about the pivot, so the centre's offset flips too: with the pivot at x 10 and
      // the centre 0.5 to its right, the mirrored stamp is centred on 9.5.
      const Vec2 center = Vec2(numbers[i], numbers[i + 1]) + sprite.Bounds().Center() * mirror;
      add(m_stamps, {&sprite, Rect::Around(center, sprite.Size()), mirror.x < 0});
    }
  }
}

void TileMap::AddPatch(const std::string& sprite, const Rect& area) {
  m_patches.push_back({&SpriteNamed(sprite), area});
  m_bounds = m_bounds.Including(area);
}

bool TileMap::Covers(Vec2 point) const {
  const auto covers = [point](const Tile& tile) { return tile.Area.Contains(point); };
  return std::ranges::any_of(m_patches, covers) || std::ranges::any_of(m_stamps, covers);
}

float TileMap::PatchTopAt(float x) const {
  float top = std::numeric_limits<float>::lowest();
  for (const Tile& patch : m_patches) {
    // The right edge is left out, so where two patches meet only the right one counts.
    if (x >= patch.Area.Min.x && x < patch.Area.Max.x) top = std::max(top, patch.Area.Max.y);
  }
  return top;
}

const Sprite& TileMap::SpriteNamed(const std::string& name) const {
  const SpritePtr sprite = Atlas ? Atlas->Find(name) : nullptr;
  // Ends the laying at the first unknown name; tiles laid before it stay.
  if (!sprite) throw DataError(fmt::format("The tile map \"{}\" has no sprite \"{}\"", Object().Name, name));
  return *sprite;
}

void TileMap::Draw(Batcher& batcher) {
  const Rect view = batcher.View();
  for (const Tile& patch : m_patches) {
    if (patch.Area.Overlaps(view)) DrawPatch(batcher, patch, view);
  }
  for (const Tile& stamp : m_stamps) {
    if (!stamp.Area.Overlaps(view)) continue;
    Rect area = stamp.Area;
    // Swapped edges tell the batcher to mirror. Only the copy is swapped, as the tile's own area
    // must stay ordered for Overlaps and Contains.
    if (stamp.Mirrored) std::swap(area.Min.x, area.Max.x);
    batcher.DrawSprite(*stamp.Picture, area, Color);
  }
}

void TileMap::DrawPatch(Batcher& batcher, const Tile& patch, const Rect& view) const {
  const Sprite& sprite = *patch.Picture;
  const Vec2 size = sprite.Size();
  // On whole texels, so that a map which is placed a hair off its cell does not smear.
  const Vec2 origin = glm::round(Position() * sprite.PixelsPerUnit) / sprite.PixelsPerUnit;
  const Rect shown = Intersection(patch.Area, view);
  // The start of the repeat that holds the corner of the shown part, on a grid counted from the
  // world's origin. With size 2, origin 0.5 and a corner at 3, floor(3.5 / 2) * 2 - 0.5 gives 1.5.
  const Vec2 first = glm::floor((shown.Min + origin) / size) * size - origin;
  for (float y = first.y; y < shown.Max.y; y += size.y) {
    for (float x = first.x; x < shown.Max.x; x += size.x) {
      const Rect repeat{{x, y}, Vec2(x, y) + size};
      const Rect part = Intersection(repeat, patch.Area);
      // Texels count downwards and units upwards, so the offset is taken from the top. At 16
      // texels a unit, a part that ends 0.5 below its repeat's top starts 8 texels down.
      const Vec2 topLeft = sprite.Region.Min + Vec2(part.Min.x - x, repeat.Max.y - part.Max.y) * sprite.PixelsPerUnit;
      batcher.DrawRegion(*sprite.Source, {topLeft, topLeft + part.Size() * sprite.PixelsPerUnit}, part, Color);
    }
  }
}

}  // namespace qv
