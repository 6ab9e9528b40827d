// An orthographic view of the world from its object's position and rotation, drawn to the screen or into a texture.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace qv {

class Camera : public Component {
 public:
  // The first active camera that draws to the screen, or null.
  static Camera* Main();

  void Describe(Fields& fields) override;

  IVec2 PixelSize() const;
  // Width over height.
  float Aspect() const { return static_cast<float>(PixelSize().x) / PixelSize().y; }
  // In units.
  Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * OrthographicSize); }

  // The viewport runs from (0, 0) at the bottom left to (1, 1); pixels count from there too.
  Vec2 WorldToViewport(Vec2 point) const { return WorldToScreen(point) / Vec2(PixelSize()); }
  Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * Vec2(PixelSize())); }
  Vec2 WorldToScreen(Vec2 point) const { return WorldToPixels(PixelSize()).Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToPixels(PixelSize()).Inverse().Point(point); }
  Affine WorldToPixels(IVec2 targetSize) const;

  float OrthographicSize = 6;                // half the view's height, in units
  LayerMask CullingMask = LayerMask::All();  // of drawables and lights alike
  // Nothing draws over what earlier cameras drew. On the screen its alpha does not count.
  std::optional<Color> Background = kBlack;
  // Cameras that draw into textures come first; among equals, the lower depth.
  int Depth = 0;
  TexturePtr Target;  // from Texture::MakeTarget; null is the screen

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace qv
