// Lights brighten and colour lit materials, up to twice their painted colours. Ambient lights add up; where a camera
// sees none, the ambient light is white.
#pragma once

#include "engine/render/drawable.h"

namespace qv {

QV_ENUM(LightKind, Point, Ambient);

// As a drawable it shows its glow, at its sorting layer and order.
class Light2D : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Batcher& batcher) override;
  std::optional<Rect> LocalBounds() const override { return Rect::Around({}, Vec2(2 * Radius)); }
  Affine DrawTransform() const override { return {.Origin = Object().DrawPosition()}; }

  LightKind Kind = LightKind::Point;
  qv::Color Color;
  float Intensity = 1;
  float Radius = 4;  // world units, whatever the object's scale
  // How much of the light shows as a haze in the air, also over unlit backdrops. 0.2 is a lantern at dusk.
  float Glow = 0;
  // How much of the light a shadow takes away.
  float ShadowStrength = 0.7f;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// A box that point lights do not shine through. It stays upright: when rotated, the box around it counts.
class ShadowCaster2D : public Component {
 public:
  void Describe(Fields& fields) override;
  Rect WorldBox() const;

  Vec2 Size{1, 1};
  Vec2 Offset;
  // Light reaches only the rim of the box, instead of all of it.
  bool SelfShadows = true;
  // Takes the bounds of the object's drawable in place of Size and Offset, if it has any.
  bool UseRendererSilhouette = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace qv
