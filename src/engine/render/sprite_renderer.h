// Shows a sprite at its object.
#pragma once

#include "engine/render/drawable.h"

namespace qv {

// Off          throws no shadow.
// On           throws the shadow of its drawn box, and is drawn; TwoSided is the same, a sprite having no back.
// ShadowsOnly  throws the shadow without being drawn.
QV_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly);

class SpriteRenderer : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;
  std::optional<Rect> LocalBounds() const override { return Area(); }
  Affine DrawTransform() const override;

  // In local units.
  Vec2 DrawnSize() const;
  Rect WorldBounds() const { return BoundsAfter(DrawTransform(), Area()); }
  // A sprite that throws a shadow lets the light onto itself and keeps it from what lies beyond.
  ShadowCastingMode ShadowCasting() const { return m_shadowCasting; }
  void SetShadowCasting(ShadowCastingMode mode);

  SpritePtr Sprite;  // null shows nothing
  qv::Color Color;
  // Both mirror about the pivot.
  bool FlipX = false;
  bool FlipY = false;
  DrawMode Mode = DrawMode::Simple;
  // In units, in any mode; the pivot keeps its share of it. Nothing means the sprite's own size.
  std::optional<Vec2> Size;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Rect Area() const;
  // Enters it among the light map's casters while it is active and throws a shadow, and takes it out otherwise.
  void ListAsCaster(bool active);

  ShadowCastingMode m_shadowCasting = ShadowCastingMode::Off;
};

}  // namespace qv
