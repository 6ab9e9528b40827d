// Collects the quads of one pass in drawing order and joins them into as few draw calls as it can. A quad joins an
// earlier call of the same texture and shading when nothing drawn since then overlaps it, which leaves the picture as
// it was. Everything visible goes through it. Positions have y up; texels count from the picture's top left.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace qv {

// Sliced and Tiled keep the sprite's border and stretch or repeat the rest.
QV_ENUM(DrawMode, Simple, Sliced, Tiled);

struct Vertex {
  Vec2 Position;
  Vec2 Texel;
  Color Tint;
};

// Corners in order around the quad. Two may coincide, for a triangle.
using Quad = std::array<Vertex, 4>;

// The rectangle around `area` after it went through `map`.
Rect BoundsAfter(const Affine& map, const Rect& area);

// What a pass hands to the graphics device.
struct DrawList {
  struct Corner {
    Vec2 Position;  // target pixels
    Vec2 Texel;
    Pixel Tint;                           // premultiplied; alpha 0 adds light
    std::array<std::uint16_t, 4> Region;  // the texels that may be sampled: left, top, right, bottom
    float Lit;                            // 1 where the light map falls on it, 0 where it does not
  };
  struct Call {
    const Texture* Source = nullptr;
    Shading Shader;            // Lit if any of its quads is
    std::optional<Rect> Clip;  // target pixels
    bool Solid = false;
    int Quads = 0;
  };

  std::vector<Corner> Corners;  // call after call
  std::vector<Call> Calls;
};

// The light that falls on lit materials: even, or by a map that spans the target.
struct Lighting {
  Color Ambient;
  const Texture* Map = nullptr;
};

class Batcher {
 public:
  // From local positions to the pass's space: the world, or screen pixels.
  void SetTransform(const Affine& transform);
  // Null is Material::Default.
  void SetMaterial(const Material* material);
  // Later quads show only inside this local rectangle.
  void SetClip(const std::optional<Rect>& area);
  // Covers what the pass can see, in local positions. For leaving out the rest.
  Rect View() const;

  // `texelSize` is the local size of a texel in borders and tiles; 0 takes it from the sprite's pixels per unit.
  void DrawSprite(const Sprite& sprite, const Rect& area, Color tint = kWhite, DrawMode mode = DrawMode::Simple,
                  float texelSize = 0);
  // An area whose Min and Max are swapped on an axis mirrors the picture.
  void DrawRegion(const Texture& texture, const Rect& region, const Rect& area, Color tint = kWhite);
  // Texels outside `region` are never sampled.
  void DrawQuad(const Texture& texture, const Rect& region, const Quad& quad);
  void FillRect(const Rect& area, Color color);

  // For the renderer. A textured quad is only noted, so its texture must live until the list is drawn.
  void Begin(IVec2 targetSize, const Affine& toPixels = {}, const Lighting& lighting = {});
  // Draws a picture without blending, over whatever was there.
  void Overwrite(const Texture& texture, const Rect& area);
  const DrawList& List() const;
  const Lighting& Light() const { return m_lighting; }

 private:
  // A rectangle of texels and where it goes.
  struct Piece {
    Rect Texels;
    Rect Area;
  };

  void DrawPart(const Sprite& sprite, const Piece& piece, Color tint);
  static Vec2 Place(const Piece& piece, Vec2 texel);
  void DrawOctagon(const Texture& texture, const Piece& piece, float reach, Color tint);
  void DrawTiles(const Sprite& sprite, const Piece& piece, Vec2 tileSize, Color tint);
  void AddPiece(const Texture& texture, const Rect& region, const Piece& piece, Color tint, bool solid);
  void AddQuad(const Texture& texture, const Rect& region, const Quad& quad, bool solid);
  void CountQuad(const Texture& texture, bool solid, const Rect& bounds);
  Pixel Premultiplied(Color color) const;

  // The corners in the order they were drawn, the call of every quad, and the target pixels that each call covers.
  std::vector<DrawList::Corner> m_corners;
  std::vector<std::uint32_t> m_callOfQuad;
  std::vector<Rect> m_callBounds;
  mutable std::vector<std::size_t> m_nextQuad;
  mutable DrawList m_list;
  mutable bool m_listed = true;
  Rect m_target;
  Affine m_passToPixels;
  Lighting m_lighting;
  Affine m_toPixels;
  Shading m_shading;
  Color m_tint;
  bool m_additive = false;
  std::optional<Rect> m_clip;
};

}  // namespace qv
