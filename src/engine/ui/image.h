// Pictures on a canvas.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace qv {

// A widget with a colour.
class Graphic : public Widget {
 public:
  qv::Color Color;
  // Also when it is fully transparent.
  bool TakesPointers = true;

  bool StopsPointers() const override { return TakesPointers; }
  void Describe(Fields& fields) override;
};

// Auto slices a sprite that has a border, and fits any other into the rectangle without distorting it.
QV_ENUM(ImageMode, Auto, Stretch, Tiled);
// The way an image grows as it fills. The two turning ones start at twelve o'clock.
QV_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

// Without a sprite it is a plain rectangle of its colour.
class Image : public Graphic {
 public:
  SpritePtr Sprite;
  // Drawn instead while it is set: a control's pressed or disabled look.
  SpritePtr StateSprite;
  ImageMode Mode = ImageMode::Auto;
  FillDirection Fill = FillDirection::Right;

  float FillAmount() const { return m_fillAmount; }
  // Limited to 0..1; not a number counts as 0.
  void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
  Vec2 NativeSize() const;
  void SetNativeSize();
  // Takes on the sprite's size and pivot too, so that the frames of an animation stand still.
  void ShowAtPivot(SpritePtr sprite);

  void Draw(Batcher& batcher, const CanvasState& state) override;
  float PreferredExtent(Axis axis) override;
  void Describe(Fields& fields) override;

 private:
  Rect ShownArea(const qv::Sprite* sprite) const;
  Rect FilledPart(Rect area) const;
  void DrawSector(Batcher& batcher, const qv::Sprite* sprite, const Rect& area, qv::Color tint) const;

  float m_fillAmount = 1;
};

// Shows a whole texture, such as a camera's target. Without one it shows nothing.
class RawImage : public Graphic {
 public:
  TexturePtr Texture;

  void Draw(Batcher& batcher, const CanvasState& state) override;
  void Describe(Fields& fields) override;
};

}  // namespace qv
