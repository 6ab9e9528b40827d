// Shows a sprite at its object.
#pragma once

#include "engine/render/drawable.h"

namespace qv {

class SpriteRenderer : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;
  std::optional<Rect> LocalBounds() const override { return Area(); }
  Affine DrawTransform() const override;

  // In local units.
  Vec2 DrawnSize() const;
  Rect WorldBounds() const { return BoundsAfter(DrawTransform(), Area()); }

  SpritePtr Sprite;  // null shows nothing
  qv::Color Color;
  // Both mirror about the pivot.
  bool FlipX = false;
  bool FlipY = false;
  DrawMode Mode = DrawMode::Simple;
  // In units, in any mode; the pivot keeps its share of it. Nothing means the sprite's own size.
  std::optional<Vec2> Size;

 private:
  Rect Area() const;
};

}  // namespace qv
