/*
 * Keeps a grid of movable vertices and draws each of its cells as one quad. Drawing goes through
 * Vertices, which lays the grid out when the vertex count does not fit Columns and Rows, so a
 * caller need not do so first. Bounds and quads use the same projection, so culling matches what
 * is drawn.
 */
#include "engine/render/effects/mesh_renderer.h"

#include "engine/render/stock_sprites.h"

namespace qv {
namespace {

constexpr int kMostCells = 1024;  // along one side

Vec2 Projected(Vec3 vertex) { return {vertex.x, vertex.y + vertex.z}; }

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("Size", Size);
  fields("Columns", Columns);
  fields("Rows", Rows);
  fields("Sprite", Sprite);
  fields("TopColor", TopColor);
  fields("BottomColor", BottomColor);
}

std::span<Vec3> MeshRenderer::Vertices() {
  Columns = Clamp(Columns, 1, kMostCells);
  Rows = Clamp(Rows, 1, kMostCells);
  // Moved vertices stay as long as the count fits: 8 columns and 1 row need 9 * 2 = 18. Otherwise
  // all are laid out flat again.
  if (std::ssize(m_vertices) == (Columns + 1) * (Rows + 1)) return m_vertices;

  m_vertices.clear();
  for (int row = 0; row <= Rows; ++row) {
    for (int column = 0; column <= Columns; ++column) {
      m_vertices.emplace_back((Vec2(column, row) / Vec2(Columns, Rows) - 0.5f) * Size, 0);
    }
  }
  return m_vertices;
}

std::optional<Rect> MeshRenderer::LocalBounds() const {
  Rect bounds = Rect::Around({}, Size);
  for (const Vec3& vertex : m_vertices) bounds = bounds.Including(Projected(vertex));
  return bounds;
}

void MeshRenderer::Draw(Batcher& batcher) {
  const std::span<const Vec3> vertices = Vertices();
  const qv::Sprite& picture = PictureOr(Sprite, SquareSprite());
  const auto at = [&](int column, int row) {
    const Vec2 share = Vec2(column, row) / Vec2(Columns, Rows);
    // Rows count upward but texels downward, so the bottom row takes the picture's lower edge.
    const Vec2 texel = picture.Region.Min + picture.Region.Size() * Vec2(share.x, 1 - share.y);
    return Vertex{Projected(vertices[row * (Columns + 1) + column]), texel, Lerp(BottomColor, TopColor, share.y)};
  };
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      const Quad quad{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
      batcher.DrawQuad(*picture.Source, picture.Region, quad);
    }
  }
}

}  // namespace qv
