#include "engine/render/stock_sprites.h"

namespace qv {
namespace {

constexpr int kDiscSize = 128;

// Never freed, so that they outlive whatever tracks their textures.
const Sprite& MakeStock(Bitmap picture) {
  return *new Sprite(*Sprite::Of(std::make_shared<Texture>(std::move(picture), TextureFilter::Smooth)));
}

// `alphaAt` takes the distance from the middle, which is 1 at the outermost texels.
Bitmap Disc(float (*alphaAt)(float)) {
  Bitmap disc(kDiscSize, kDiscSize);
  const float radius = (kDiscSize - 1) * 0.5f;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      const float distance = Clamp01(Distance(Vec2(x, y), Vec2(radius)) / radius);
      disc.At(x, y) = kWhite.WithAlpha(alphaAt(distance)).ToPixel();
    }
  }
  return disc;
}

}  // namespace

const Sprite& SquareSprite() {
  static const Sprite& sprite = MakeStock(Bitmap(1, 1, kWhite.ToPixel()));
  return sprite;
}

const Sprite& FalloffSprite() {
  static const Sprite& sprite = MakeStock(Disc([](float d) { return (1 - d * d) * (1 - d * d) * (1 - 0.4f * d); }));
  return sprite;
}

const Sprite& GlowSprite() {
  static const Sprite& sprite = MakeStock(Disc([](float d) { return std::pow(1 - d, 2.2f); }));
  return sprite;
}

}  // namespace qv
