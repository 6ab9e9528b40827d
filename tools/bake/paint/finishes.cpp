/*
 * Applies effects to a painted layer by recolouring its pixels. ApplyFinishes walks kFinishes in
 * order and runs those that the options name, so a later finish works on what the earlier ones
 * left: the shadow can also fall from an outline. Each effect supplies a colour per pixel, and
 * Repaint reads the whole area before it writes.
 */
#include "bake/paint/finishes.h"

#include <glm/geometric.hpp>

#include "bake/paint/tones.h"

namespace qv::bake::art {
namespace {

// Glows and smoke are thinner than this, so they get no outline, rim or shadow.
constexpr float kSolidAlpha = 0.96f;
constexpr Rgba kPlainLight{1, 1, 1, 1};

bool IsSolid(const Canvas& layer, int x, int y) { return layer.AlphaAt(x, y) >= kSolidAlpha; }

// Works out a colour for each pixel within `margin` of the paint, and only then puts them all.
template <typename ColorAt>
void Repaint(Canvas& layer, int margin, PaintMode mode, ColorAt colorAt) {
  const PixelArea area = layer.Clip(layer.Painted().Grown(margin));
  std::vector<Rgba> colors;
  // Outline would otherwise take pixels it had just painted for solid ones and spread across the
  // margin.
  area.ForEach([&](int x, int y) { colors.push_back(colorAt(x, y)); });
  auto color = colors.begin();
  // Colours are matched to pixels by position alone, so both passes must walk the same area in the
  // same order.
  area.ForEach([&](int x, int y) { layer.Put(x, y, *color++, mode); });
}

IVec2 OffsetOf(const Value& value, Vec2 fallback) {
  return {value.NumberOr(0, fallback.x), value.NumberOr(1, fallback.y)};
}

void Tint(Canvas& layer, const Value& value, const Noise&) {
  Repaint(layer, 0, PaintMode::Inside, [color = value.ColorOr(kPlainLight)](int, int) { return color; });
}

// Colours the edge that faces the given offset.
void Rim(Canvas& layer, const Value& value, const Noise&) {
  const IVec2 toward = OffsetOf(value, {1, 1});
  const Rgba color = value.ColorOr(kPlainLight);
  Repaint(layer, 0, PaintMode::Inside, [&](int x, int y) {
    // With (1, 1), a solid pixel is lit when the one up and to its right is not solid. Beyond the
    // canvas nothing counts as exposed.
    const bool exposed = layer.Contains(x + toward.x, y + toward.y) && !IsSolid(layer, x + toward.x, y + toward.y);
    return exposed && IsSolid(layer, x, y) ? color : Rgba(0);
  });
}

void Dissolve(Canvas& layer, const Value& value, const Noise& noise) {
  // Maps an amount from 0 to 1 onto the noise range: 0.25 gives -0.5, and 0 gives -1, below which
  // the noise never falls, so nothing is cut.
  const float threshold = value.Number() * 2 - 1;
  const Lattice cells = noise.Cells(Vec2(value.NumberOr(1, 4)));
  Repaint(layer, 0, PaintMode::Cut, [&](int x, int y) { return Rgba(cells.Smooth(Vec2(x, y)) < threshold ? 1 : 0); });
}

// Without a colour of its own, the outline takes the darkest tone of what it borders.
void Outline(Canvas& layer, const Value& value, const Noise&) {
  static constexpr IVec2 kNeighbours[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
  if (value.NumberOr(0, 1) == 0) return;
  Repaint(layer, 1, PaintMode::Over, [&](int x, int y) {
    if (IsSolid(layer, x, y)) return Rgba(0);
    for (const IVec2& step : kNeighbours) {
      if (IsSolid(layer, x + step.x, y + step.y))
        return value.ColorOr(Tones(layer.At(x + step.x, y + step.y)).At(kOutlineTone));
    }
    return Rgba(0);
  });
}

void Shadow(Canvas& layer, const Value& value, const Noise&) {
  const IVec2 offset = OffsetOf(value, {0, -2});
  const Rgba color = value.ColorOr({0.04f, 0.02f, 0.1f, 0.45f});
  // Each pixel looks back by the offset, so the area must grow by its longer side: (0, -2) needs
  // 2.
  Repaint(layer, std::max(std::abs(offset.x), std::abs(offset.y)), PaintMode::Behind,
          [&](int x, int y) { return IsSolid(layer, x - offset.x, y - offset.y) ? color : Rgba(0); });
}

void Halo(Canvas& layer, const Value& value, const Noise&) {
  const int radius = static_cast<int>(value.NumberOr(0, 3));
  const Rgba color = value.ColorOr(kPlainLight);
  Repaint(layer, radius, PaintMode::Behind, [&](int x, int y) {
    float strength = 0;
    PixelArea{0, 0, 1, 1}.Grown(radius).ForEach([&](int dx, int dy) {
      const float alpha = layer.AlphaAt(x + dx, y + dy);
      // Dividing by radius + 1 keeps a trace at the full radius: 3 pixels off with radius 3 leaves
      // 1/4, while the square's corners go negative and lose to 0.
      if (alpha > 0)
        strength = std::max(strength, alpha * (1 - glm::length(Vec2(dx, dy)) / static_cast<float>(radius + 1)));
    });
    return color * Rgba(1, 1, 1, strength * strength * 0.9f);
  });
}

// In the order in which they are applied.
constexpr std::pair<std::string_view, void (*)(Canvas&, const Value&, const Noise&)> kFinishes[] = {
    {"rim", Rim}, {"outline", Outline}, {"tint", Tint}, {"dissolve", Dissolve}, {"shadow", Shadow}, {"halo", Halo}};

}  // namespace

bool AsksForFinish(const Statement& statement) {
  // Mere presence counts, so an outline of 0 still gets a layer of its own, though Outline then
  // paints nothing.
  return std::ranges::any_of(kFinishes, [&](const auto& finish) { return statement.Find(finish.first); });
}

void ApplyFinishes(Canvas& layer, const Options& options, const Noise& noise) {
  if (layer.Painted().Empty()) return;
  for (const auto& [name, apply] : kFinishes) {
    if (const auto value = options.Get(name)) apply(layer, *value, noise);
  }
}

}  // namespace qv::bake::art
