// A sheet of quads whose vertices can be moved, for water and cloth. Its picture is stretched once over the sheet,
// unless the material tiles it.
#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace qv {

class MeshRenderer : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;
  std::optional<Rect> LocalBounds() const override;

  // Local positions, row by row from the bottom left, to be changed at will. The first call lays them out flat
  // around the object. The sheet is seen a little from above, so z shows as height.
  std::span<Vec3> Vertices();

  Vec2 Size{1, 1};
  int Columns = 8;
  int Rows = 1;
  SpritePtr Sprite;
  Color TopColor;
  Color BottomColor;

 private:
  std::vector<Vec3> m_vertices;
};

}  // namespace qv
