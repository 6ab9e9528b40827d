#include "engine/render/batcher.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/clock.h"
#include "engine/render/stock_sprites.h"

namespace qv {
namespace {

// Keeps a degenerate tile from flooding the frame.
constexpr float kMostTilesPerSide = 1024;
// How many calls back a quad looks for one to join. Each look is one comparison of rectangles.
constexpr std::size_t kCallsLookedBack = 64;
// Quads that come this close may share a pixel once the rasteriser has rounded their corners.
constexpr float kPixelMargin = 1;

std::uint8_t ToByte(float share) {
  return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.f) * 255 + 0.5f) : 0;
}
std::uint16_t ToTexel(float texel) { return texel > 0 ? static_cast<std::uint16_t>(std::min(texel, 65535.f)) : 0; }

// The four cuts along one axis of a sliced area. Borders shrink together when they do not fit.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  if (borders <= to - from) return {from, from + firstBorder, to - lastBorder, to};
  const float meeting = Lerp(from, to, firstBorder / borders);
  return {from, meeting, meeting, to};
}

// Exact at both ends, so that neighbouring pieces meet without a crack.
float Between(float from, float to, float share) { return from * (1 - share) + to * share; }

}  // namespace

// Where a texel of the piece lies in local positions.
Vec2 Batcher::Place(const Piece& piece, Vec2 texel) {
  const auto& [texels, area] = piece;
  return {Between(area.Min.x, area.Max.x, InverseLerp(texels.Min.x, texels.Max.x, texel.x)),
          Between(area.Max.y, area.Min.y, InverseLerp(texels.Min.y, texels.Max.y, texel.y))};
}

Rect BoundsAfter(const Affine& map, const Rect& area) {
  const Vec2 size = Abs(area.Size());
  return Rect::Around(map.Point(area.Center()), Abs(map.AxisX) * size.x + Abs(map.AxisY) * size.y);
}

void Batcher::Begin(IVec2 targetSize, const Affine& toPixels, const Lighting& lighting) {
  m_corners.clear();
  m_callOfQuad.clear();
  m_callBounds.clear();
  m_list.Corners.clear();
  m_list.Calls.clear();
  m_listed = true;
  m_target = {{0, 0}, Vec2(targetSize)};
  m_passToPixels = toPixels;
  m_lighting = lighting;
  SetTransform({});
  SetMaterial(nullptr);
  SetClip({});
}

void Batcher::SetTransform(const Affine& transform) { m_toPixels = m_passToPixels * transform; }

void Batcher::SetMaterial(const Material* material) {
  if (!material) material = &Material::Default();
  m_shading = *material;
  m_tint = material->Tint;
  m_additive = material->Additive;
  if (material->Scroll != Vec2(0, 0)) {
    const Vec2 scrolled = material->Scroll * Clock::Time();
    m_shading.Offset += Vec2(Repeat(scrolled.x, 1), Repeat(scrolled.y, 1));
  }
  // Even light is only a tint, which spares the shader a look-up.
  if (m_shading.Lit && !m_lighting.Map) {
    m_tint = m_tint * m_lighting.Ambient.WithAlpha(1);
    m_shading.Lit = false;
  }
}

void Batcher::SetClip(const std::optional<Rect>& area) {
  m_clip = area ? std::optional(BoundsAfter(m_toPixels, *area)) : std::nullopt;
}

Rect Batcher::View() const { return BoundsAfter(m_toPixels.Inverse(), m_target); }

void Batcher::DrawSprite(const Sprite& sprite, const Rect& area, Color tint, DrawMode mode, float texelSize) {
  if (mode == DrawMode::Simple) return DrawPart(sprite, {sprite.Region, area}, tint);

  if (texelSize <= 0) texelSize = 1 / sprite.PixelsPerUnit;
  const auto [left, bottom, right, top] = sprite.Border;
  const Rect& region = sprite.Region;
  const auto xs = Cuts(area.Min.x, area.Max.x, left * texelSize, right * texelSize);
  const auto ys = Cuts(area.Min.y, area.Max.y, bottom * texelSize, top * texelSize);
  const std::array us{region.Min.x, region.Min.x + left, region.Max.x - right, region.Max.x};
  const std::array vs{region.Max.y, region.Max.y - bottom, region.Min.y + top, region.Min.y};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Piece piece{{{us[column], vs[row + 1]}, {us[column + 1], vs[row]}},
                        {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}};
      const Vec2 size = piece.Area.Size();
      if (!(size.x > 0 && size.y > 0)) continue;
      if (mode == DrawMode::Sliced) {
        DrawPart(sprite, piece, tint);
        continue;
      }
      const Vec2 natural = piece.Texels.Size() * texelSize;
      DrawTiles(sprite, piece, {column == 1 ? natural.x : size.x, row == 1 ? natural.y : size.y}, tint);
    }
  }
}

// Tiles start at the bottom left; the last ones are cut off.
void Batcher::DrawTiles(const Sprite& sprite, const Piece& piece, Vec2 tileSize, Color tint) {
  const Rect view = View();
  const Rect& area = piece.Area;
  if (tileSize.x <= 0 || tileSize.y <= 0 || !view.Overlaps(area)) return;
  const Vec2 from = (area.ClosestPoint(view.Min) - area.Min) / tileSize;
  const Vec2 to = (area.ClosestPoint(view.Max) - area.Min) / tileSize;
  if (std::max(to.x - from.x, to.y - from.y) > kMostTilesPerSide) return DrawPart(sprite, piece, tint);

  for (int row = FloorToInt(from.y); row < CeilToInt(to.y); ++row) {
    for (int column = FloorToInt(from.x); column < CeilToInt(to.x); ++column) {
      const Vec2 wholeEnd = area.Min + tileSize * Vec2(column + 1, row + 1);
      Piece tile{piece.Texels, {area.Min + tileSize * Vec2(column, row), area.ClosestPoint(wholeEnd)}};
      const Vec2 cutTexels = (wholeEnd - tile.Area.Max) / tileSize * piece.Texels.Size();
      tile.Texels.Max.x -= cutTexels.x;
      tile.Texels.Min.y += cutTexels.y;
      DrawPart(sprite, tile, tint);
    }
  }
}

// Draws a piece of a sprite, leaving out the empty parts of a large one and the clear corners of a disc.
void Batcher::DrawPart(const Sprite& sprite, const Piece& piece, Color tint) {
  const Rect& texels = piece.Texels;
  const bool upright = m_toPixels.AxisX.y == 0 && m_toPixels.AxisY.x == 0;
  const bool plain = m_shading.Effect == ShaderEffect::None && !m_shading.Repeats();
  // Samples within half a texel of the region's edge are held inside it, which could bring them within reach.
  const std::optional<float> reach = plain && texels == sprite.Region ? ReachOfDisc(sprite) : std::nullopt;
  const Vec2 half = texels.Size() * 0.5f;
  if (reach && *reach < std::min(half.x, half.y) - 0.5f) return DrawOctagon(*sprite.Source, piece, *reach, tint);
  const std::vector<Patch>* patches = upright && plain ? sprite.Patches() : nullptr;
  if (!patches) return AddPiece(*sprite.Source, texels, piece, tint, /*solid=*/false);

  const bool covers = Premultiplied(tint).a == 255;
  for (const Patch& patch : *patches) {
    const Vec2 first = texels.ClosestPoint(sprite.Region.Min + patch.Area.Min);
    const Vec2 last = texels.ClosestPoint(sprite.Region.Min + patch.Area.Max);
    if (first.x == last.x || first.y == last.y) continue;
    const Piece part{{first, last}, {Place(piece, {first.x, last.y}), Place(piece, {last.x, first.y})}};
    AddPiece(*sprite.Source, texels, part, tint, patch.Solid && covers);
  }
}

// An octagon whose straight sides touch the circle of the reach, in three quads: every sample outside it is clear.
void Batcher::DrawOctagon(const Texture& texture, const Piece& piece, float reach, Color tint) {
  if (tint.a <= 0) return;
  const Vec2 middle = piece.Texels.Center();
  const float side = reach * std::tan(kPi / 8);
  const auto corner = [&](float across, float down) {
    const Vec2 texel = middle + Vec2(across, down);
    return Vertex{Place(piece, texel), texel, tint};
  };
  const std::array<float, 4> downs{-reach, -side, side, reach};
  const std::array<float, 4> widths{side, reach, reach, side};
  for (std::size_t band = 0; band < 3; ++band) {
    const float top = downs[band], bottom = downs[band + 1];
    AddQuad(texture, piece.Texels,
            {corner(-widths[band], top), corner(widths[band], top), corner(widths[band + 1], bottom),
             corner(-widths[band + 1], bottom)},
            /*solid=*/false);
  }
}

void Batcher::DrawRegion(const Texture& texture, const Rect& region, const Rect& area, Color tint) {
  AddPiece(texture, region, {region, area}, tint, /*solid=*/false);
}

void Batcher::DrawQuad(const Texture& texture, const Rect& region, const Quad& quad) {
  AddQuad(texture, region, quad, /*solid=*/false);
}

void Batcher::FillRect(const Rect& area, Color color) {
  const Sprite& square = SquareSprite();
  DrawRegion(*square.Source, square.Region, area, color);
}

void Batcher::Overwrite(const Texture& texture, const Rect& area) {
  AddPiece(texture, texture.Area(), {texture.Area(), area}, kWhite, /*solid=*/true);
}

void Batcher::AddPiece(const Texture& texture, const Rect& region, const Piece& piece, Color tint, bool solid) {
  if (tint.a <= 0) return;
  const auto& [texels, area] = piece;
  const Quad quad{{{area.Min, {texels.Min.x, texels.Max.y}, tint},
                   {{area.Max.x, area.Min.y}, texels.Max, tint},
                   {area.Max, {texels.Max.x, texels.Min.y}, tint},
                   {{area.Min.x, area.Max.y}, texels.Min, tint}}};
  AddQuad(texture, region, quad, solid);
}

void Batcher::AddQuad(const Texture& texture, const Rect& region, const Quad& quad, bool solid) {
  std::array<Vec2, 4> pixels;
  for (std::size_t i = 0; i < quad.size(); ++i) pixels[i] = m_toPixels.Point(quad[i].Position);
  const auto [left, right] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
  const auto [bottom, top] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
  const Rect bounds{{left, bottom}, {right, top}};
  if (!m_clip.value_or(m_target).Overlaps(bounds)) return;

  const std::array limits{ToTexel(region.Min.x), ToTexel(region.Min.y), ToTexel(std::ceil(region.Max.x)),
                          ToTexel(std::ceil(region.Max.y))};
  Pixel tint;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    if (i == 0 || quad[i].Tint != quad[i - 1].Tint) tint = Premultiplied(quad[i].Tint);
    m_corners.push_back({pixels[i], quad[i].Texel, tint, limits, m_shading.Lit ? 1.f : 0.f});
  }
  CountQuad(texture, solid, {bounds.Min - kPixelMargin, bounds.Max + kPixelMargin});
}

// Blending makes the order matter only where quads overlap, so a quad may move back past calls that it misses.
// Lit and unlit quads share calls, since their corners say which they are.
void Batcher::CountQuad(const Texture& texture, bool solid, const Rect& bounds) {
  const auto fits = [&](const DrawList::Call& call) {
    Shading shading = call.Shader;
    shading.Lit = m_shading.Lit;
    return call.Source == &texture && call.Solid == solid && call.Clip == m_clip && shading == m_shading;
  };
  std::vector<DrawList::Call>& calls = m_list.Calls;
  std::size_t joined = calls.size();
  for (std::size_t back = 1; back <= std::min(calls.size(), kCallsLookedBack); ++back) {
    const std::size_t call = calls.size() - back;
    if (fits(calls[call])) {
      joined = call;
      break;
    }
    if (m_callBounds[call].Overlaps(bounds)) break;
  }
  if (joined == calls.size()) {
    calls.push_back({&texture, m_shading, m_clip, solid});
    m_callBounds.push_back(bounds);
  }
  ++calls[joined].Quads;
  calls[joined].Shader.Lit = calls[joined].Shader.Lit || m_shading.Lit;
  m_callBounds[joined] = {glm::min(m_callBounds[joined].Min, bounds.Min),
                          glm::max(m_callBounds[joined].Max, bounds.Max)};
  m_callOfQuad.push_back(static_cast<std::uint32_t>(joined));
  m_listed = false;
}

// Lays the corners out call after call, each call's in the order they were drawn.
const DrawList& Batcher::List() const {
  if (m_listed) return m_list;
  m_listed = true;
  m_nextQuad.clear();
  std::size_t quads = 0;
  for (const DrawList::Call& call : m_list.Calls) {
    m_nextQuad.push_back(quads);
    quads += call.Quads;
  }
  m_list.Corners.resize(m_corners.size());
  for (std::size_t quad = 0; quad < m_callOfQuad.size(); ++quad) {
    const auto from = m_corners.begin() + static_cast<std::ptrdiff_t>(quad * 4);
    std::copy(from, from + 4,
              m_list.Corners.begin() + static_cast<std::ptrdiff_t>(m_nextQuad[m_callOfQuad[quad]]++ * 4));
  }
  return m_list;
}

Pixel Batcher::Premultiplied(Color color) const {
  const Color tinted = color * m_tint;
  const float alpha = Clamp01(tinted.a);
  return {ToByte(tinted.r * alpha), ToByte(tinted.g * alpha), ToByte(tinted.b * alpha), ToByte(m_additive ? 0 : alpha)};
}

}  // namespace qv
