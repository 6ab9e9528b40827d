// Many sprites of one atlas, drawn as one: terrain, rows of props, the repeats of a backdrop.
#pragma once

#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace qv {

// Patches lie under stamps; each kind is drawn in the order of its sprites. The lists are read once, at creation;
// patches may be added later.
class TileMap : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;
  std::optional<Rect> LocalBounds() const override { return m_bounds; }
  // Fills that area of the map with the sprite of that name, after the patches that it has.
  void AddPatch(const std::string& sprite, const Rect& area);
  // Back to the patches and stamps of its lists, without those added since.
  void ResetTiles() { LayTiles(); }
  // Whether a patch or a stamp is drawn over that point, in the map's own space.
  bool Covers(Vec2 point) const;
  // The top of the highest patch over x, in the map's own space; the lowest number where none is.
  float PatchTopAt(float x) const;

  AtlasPtr Atlas;
  qv::Color Color;
  // For each sprite, the x, y, width and height of the areas that it fills. The pattern is fixed to the world, so it
  // runs on unbroken from one map into the next.
  OrderedMap<std::string, std::vector<float>> Patches;
  // For each sprite, the x and y of its pivots, each followed by 1, or by -1 for a mirror image.
  OrderedMap<std::string, std::vector<float>> Stamps;

 private:
  struct Tile {
    const Sprite* Picture;
    Rect Area;
    bool Mirrored = false;
  };

  void OnCreated() override { LayTiles(); }
  void LayTiles();
  const Sprite& SpriteNamed(const std::string& name) const;
  void DrawPatch(Batcher& batcher, const Tile& patch, const Rect& view) const;

  std::vector<Tile> m_patches;
  std::vector<Tile> m_stamps;
  Rect m_bounds{};
};

}  // namespace qv
