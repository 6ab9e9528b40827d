/*
 * Colours the pixels that a shape covers. The Brush constructor settles what is the same for the
 * whole shape, then Fill walks the pixel box around the placed shape. PaintPixel carries each
 * pixel back into the painting's coordinates, probes the shape there, and turns the probe into
 * opacity, base colour and tone. Distances are in painting units and negative inside the shape,
 * and one dither threshold per pixel serves both opacity and colour.
 */
#include "bake/paint/brush.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/paint/textures.h"
#include "bake/paint/tones.h"

namespace qv::bake::art {
namespace {

constexpr float kPixelsPerBand = 5;
constexpr float kSoftEdgeBands = 10;

// An amount and the size of the noise that carries it: "rough=2,6" or "noise=0.4,3,12".
struct Disturbance {
  // For rough=2,6 the amount is 2 and the noise size 6 by 6; for noise=0.4,3,12 the size is 3 by
  // 12. Without a value the amount stays 0 and At adds nothing. The salt gives each disturbance of
  // one paint its own seed.
  Disturbance(const std::optional<Value>& value, const Noise& source, uint32_t salt)
      : Grain{MixSeed(source.Seed, salt), source.Period} {
    if (!value) return;
    Amount = value->Number();
    Size.x = value->NumberOr(1, Size.x);
    Size.y = value->NumberOr(2, Size.x);
  }

  float At(Vec2 point) const { return Amount == 0 ? 0 : Amount * Grain.Fractal(point, Size, 2); }

  Noise Grain;
  float Amount = 0;
  Vec2 Size{5, 5};
};

class Brush {
 public:
  Brush(const Shape& shape, const Paint& paint, const Hand& hand);
  void Fill() const;

 private:
  enum class Gradient { Linear, Radial, Inward, Corners };

  void PaintPixel(int x, int y) const;
  Shape::Probe ProbeAt(Vec2 point) const;
  float Band(float share, float bands, float threshold) const;
  float GradientShare(Vec2 point, Shape::Probe probe) const;
  Rgba BaseColor(Vec2 point, Shape::Probe probe, float threshold) const;
  float Tone(Vec2 point, Shape::Probe probe) const;
  float Opacity(Vec2 point, Shape::Probe probe, float threshold) const;
  float RadialShare(Vec2 point) const { return glm::length((point - m_centre) / m_half); }

  const Shape& m_shape;
  const Paint& m_paint;
  const Hand& m_hand;
  const Options& m_options = m_paint.Settings;
  const Vec2 m_centre = (m_shape.Low + m_shape.High) / 2.f;
  const Vec2 m_half = glm::max(m_shape.High - m_centre, 0.001f);
  // Signed pixels per unit of area: a placement that scales by 3 gives 9, or -9 when mirrored, so
  // the root of its magnitude is the pixels per unit of length.
  const float m_area = Cross(m_hand.Placement.AxisX, m_hand.Placement.AxisY);
  const Affine m_toPainting = m_hand.Placement.Inverse();
  const Disturbance m_rough{m_options.Get("rough"), m_paint.Grain, 1};
  const Disturbance m_mottle{m_options.Get("noise"), m_paint.Grain, 2};
  const Pattern m_pattern = MakePattern(m_options, m_paint.Grain);
  const float m_hollow = m_options.Number("hollow", 0);
  const float m_grow = m_options.Number("grow", 0);
  const float m_soft = m_options.Number("soft", 0);
  const float m_bevel = m_options.Number("bevel", 0);
  const float m_dither = m_options.Number("dither", 0.6f);
  const bool m_round = m_options.Flag("round") || (m_shape.Solid && !m_options.Flag("flat"));
  const Tones m_firstTones{m_paint.Colors[0]};
  Gradient m_gradient = Gradient::Linear;
  Vec2 m_direction{0, -1};
  float m_bands = 1;
};

Brush::Brush(const Shape& shape, const Paint& paint, const Hand& hand) : m_shape(shape), m_paint(paint), m_hand(hand) {
  if (m_options.Flag("radial") || paint.Glows) m_gradient = Gradient::Radial;
  if (m_options.Flag("inward")) m_gradient = Gradient::Inward;
  if (m_options.Flag("corners")) m_gradient = Gradient::Corners;
  if (m_gradient == Gradient::Corners && paint.Colors.size() != 4) throw ArtMistake("corners takes four colours");
  m_direction = DirectionOf(m_options.Number("grad", -90));
  const auto spans = static_cast<float>(paint.Colors.size() - 1);
  const float length = m_gradient == Gradient::Linear ? 2 * glm::dot(m_half, glm::abs(m_direction)) : 0;
  // A vertical gradient over 40 units with three colours gets 40 / 5 / 2 = 4 bands per span, 8 in
  // all. Other gradients have length 0 and get one band per span.
  const float bandsPerSpan = std::clamp(std::round(length / kPixelsPerBand / std::max(spans, 1.f)), 1.f, 8.f);
  m_bands = m_options.Number("steps", paint.Glows ? kSoftEdgeBands : spans * bandsPerSpan);
}

void Brush::Fill() const {
  // A placement squashed flat has no inverse to map pixels back with.
  if (std::abs(m_area) < 1e-6f) return;
  const Vec2 half = m_half + std::abs(m_rough.Amount) * 1.2f + std::max(m_grow, 0.f);
  const Vec2 reach = glm::abs(m_hand.Placement.AxisX) * half.x + glm::abs(m_hand.Placement.AxisY) * half.y;
  const Vec2 centre = m_hand.Placement.Point(m_centre);
  // Clamped before the conversion, because converting a float too large for an int is undefined
  // behaviour.
  const IVec2 low(glm::clamp(glm::floor(centre - reach), -1e5f, 1e5f));
  const IVec2 high(glm::clamp(glm::ceil(centre + reach), -1e5f, 1e5f));
  m_hand.Surface->Clip({low.x, low.y, high.x, high.y}).ForEach([this](int x, int y) { PaintPixel(x, y); });
}

void Brush::PaintPixel(int x, int y) const {
  // The nudge off the pixel's centre keeps a one-pixel line along a pixel border from taking both rows or neither.
  const Vec2 point = m_toPainting.Point(Vec2(x, y) + Vec2(0.499f, 0.498f));
  const Shape::Probe probe = ProbeAt(point);
  // With dither at 0 the threshold is 0.5 everywhere and bands get hard edges; at 1 it follows the
  // dither pattern in full.
  const float threshold = std::lerp(0.5f, DitherThreshold(x, y), m_dither);
  const float opacity = Opacity(point, probe, threshold);
  if (opacity <= 0) return;

  Rgba color = BaseColor(point, probe, threshold);
  if (const float tone = Tone(point, probe); tone != 0) {
    color = m_paint.Colors.size() == 1 ? m_firstTones.At(tone) : Tones(color).At(tone);
  }
  color.a *= opacity * m_hand.Opacity;
  m_hand.Surface->Put(x, y, color, m_hand.Mode);
}

Shape::Probe Brush::ProbeAt(Vec2 point) const {
  Shape::Probe probe = m_shape.Measure(point);
  probe.Distance += m_rough.At(point) - m_grow;
  // Leaves a ring inside the outline. With hollow at 2, a depth of 1 gives -1, the middle of the
  // ring, and a depth of 3 gives 1, which is outside.
  if (m_hollow > 0) probe = {std::abs(probe.Distance + m_hollow / 2) - m_hollow / 2, m_hollow / 2};
  probe.Radius = std::max(probe.Radius, 0.001f);
  return probe;
}

float Brush::Band(float share, float bands, float threshold) const {
  share = std::clamp(share, 0.f, 1.f);
  // A share of 0.6 in 4 bands gives 2.4: a threshold of 0.5 yields 0.5 and one of 0.7 yields 0.75,
  // which mixes neighbouring bands.
  return m_hand.Smooth || bands <= 0 ? share : std::min(std::floor(share * bands + threshold) / bands, 1.f);
}

float Brush::Opacity(Vec2 point, Shape::Probe probe, float threshold) const {
  if (m_paint.Glows) return Band(std::pow(std::max(1 - RadialShare(point), 0.f), 2.f), m_bands, threshold) * 0.95f;
  if (m_soft > 0) return Band(-probe.Distance / m_soft, kSoftEdgeBands, threshold);
  // The distance is turned into pixels, so the edge itself has half opacity, and half a pixel
  // inward or outward reaches 1 or 0.
  if (m_hand.Smooth) return std::clamp(0.5f - probe.Distance * std::sqrt(std::abs(m_area)), 0.f, 1.f);
  return probe.Distance < 0 ? 1 : 0;
}

float Brush::GradientShare(Vec2 point, Shape::Probe probe) const {
  if (m_gradient == Gradient::Radial) return RadialShare(point);
  if (m_gradient == Gradient::Inward) return -probe.Distance / probe.Radius * 1.2f;
  return 0.5f + 0.5f * glm::dot(point - m_centre, m_direction) / glm::dot(m_half, glm::abs(m_direction));
}

Rgba Brush::BaseColor(Vec2 point, Shape::Probe probe, float threshold) const {
  const std::vector<Rgba>& colors = m_paint.Colors;
  if (colors.size() == 1) return colors[0];
  if (m_gradient == Gradient::Corners) {
    const Vec2 share = (point - m_shape.Low) / (2.f * m_half);
    Rgba color = glm::mix(glm::mix(colors[0], colors[1], share.x), glm::mix(colors[2], colors[3], share.x), share.y);
    color.a = Band(color.a, m_bands, threshold);
    return color;
  }
  const float position = Band(GradientShare(point, probe), m_bands, threshold) * static_cast<float>(colors.size() - 1);
  // With three colours a share of 0.75 gives position 1.5, halfway from the second to the third.
  // The cap on the index lets a share of 1 reach the last colour without reading past it.
  const size_t index = std::min(static_cast<size_t>(position), colors.size() - 2);
  return glm::mix(colors[index], colors[index + 1], position - static_cast<float>(index));
}

float Brush::Tone(Vec2 point, Shape::Probe probe) const {
  constexpr float kMottleStep = 0.25f;
  const float pattern = m_pattern ? m_pattern(point) : 0;
  const float mottle = m_mottle.At(point);
  const bool onBevel = -probe.Distance < std::abs(m_bevel);
  if (!m_round && !onBevel) return pattern + std::round(mottle / kMottleStep) * kMottleStep;

  const auto change = [&](Vec2 step) { return ProbeAt(point + step).Distance - ProbeAt(point - step).Distance; };
  // Distance grows outward, so its change across the point tells which way the surface faces.
  // Going through ProbeAt takes in rough, grow and hollow, and Vector turns the result into canvas
  // directions.
  Vec2 outward = m_hand.Placement.Vector({change({0.4f, 0}), change({0, 0.4f})});
  outward /= std::max(glm::length(outward), 1e-6f);
  if (onBevel) return pattern + BevelTone(m_bevel > 0 ? outward : -outward);
  // The vector has full length at the edge and shrinks to 0 at a depth equal to the radius.
  return pattern + SolidTone(outward * std::clamp(1 + probe.Distance / probe.Radius, 0.f, 1.f), mottle);
}

}  // namespace

void FillShape(const Shape& shape, const Paint& paint, const Hand& hand) { Brush(shape, paint, hand).Fill(); }

}  // namespace qv::bake::art
