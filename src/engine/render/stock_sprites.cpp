#include "engine/render/stock_sprites.h"

namespace qv {
namespace {

constexpr int kDiscSize = 128;

// `alphaAt` takes the distance from the middle, which is 1 at the outermost texels.
void PaintDisc(Bitmap& page, int left, float (*alphaAt)(float)) {
  const float radius = (kDiscSize - 1) * 0.5f;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      const float distance = Clamp01(Distance(Vec2(x, y), Vec2(radius)) / radius);
      page.At(left + x, y) = kWhite.WithAlpha(alphaAt(distance)).ToPixel();
    }
  }
}

// Filtering blends the four texels around a sample, so a sample one texel across and down from a texel that is not
// clear can still pick it up.
float ReachOf(const Bitmap& page, int left) {
  const Vec2 middle(kDiscSize * 0.5f);
  float reach = 0;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      if (page.At(left + x, y).a > 0) reach = std::max(reach, Distance(Vec2(x, y) + 0.5f, middle));
    }
  }
  return reach + std::sqrt(2.f);
}

// The two discs side by side and one white texel after them, in one picture, so that the glows, fills and plain
// particles drawn between one another share draw calls. Sprites never sample past their regions.
struct StockPage {
  StockPage() {
    Bitmap page(2 * kDiscSize + 1, kDiscSize);
    PaintDisc(page, 0, [](float d) { return (1 - d * d) * (1 - d * d) * (1 - 0.4f * d); });
    PaintDisc(page, kDiscSize, [](float d) { return std::pow(1 - d, 2.2f); });
    page.At(2 * kDiscSize, 0) = kWhite.ToPixel();
    FalloffReach = ReachOf(page, 0);
    GlowReach = ReachOf(page, kDiscSize);
    const auto texture = std::make_shared<Texture>(std::move(page), TextureFilter::Smooth);
    const auto cut = [&](Rect region) {
      return Sprite{.Source = texture, .Region = region, .Pivot = region.Size() * 0.5f};
    };
    Falloff = cut({{0, 0}, {kDiscSize, kDiscSize}});
    Glow = cut({{kDiscSize, 0}, {2 * kDiscSize, kDiscSize}});
    Square = cut({{2 * kDiscSize, 0}, {2 * kDiscSize + 1, 1}});
  }

  Sprite Falloff, Glow, Square;
  float FalloffReach, GlowReach;
};

// Never freed, so that it outlives whatever tracks its texture.
const StockPage& Stock() {
  static const StockPage* const page = new StockPage;
  return *page;
}

}  // namespace

const Sprite& SquareSprite() { return Stock().Square; }
const Sprite& FalloffSprite() { return Stock().Falloff; }
const Sprite& GlowSprite() { return Stock().Glow; }

std::optional<float> ReachOfDisc(const Sprite& sprite) {
  if (&sprite == &Stock().Falloff) return Stock().FalloffReach;
  if (&sprite == &Stock().Glow) return Stock().GlowReach;
  return std::nullopt;
}

}  // namespace qv
