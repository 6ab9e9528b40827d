// The half of SolidCanvas that chooses each pixel's colour: ramp tone, cast shadow, inner line, rim light and outline.
#include "bake/paint/solids/solid_canvas.h"

namespace qv::bake {
namespace {

constexpr std::array<IVec2, 4> kSides{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
constexpr IVec2 kBehind{-1, 0};
constexpr IVec2 kTowardLight{1, 2};

// How much nearer, in pixels, a neighbour must be to draw a line or to cast a shadow.
constexpr float kLineGap = 1.6f;
constexpr float kShadowGap = 2.2f;
constexpr float kGapWithinPiece = 2.4f;

// A cool light from behind keeps the shaded side apart from a dark background.
constexpr Color kRimLight{0.62f, 0.72f, 1.0f, 1.0f};
constexpr float kRimStrength = 0.22f;
constexpr float kShade = 0.36f;
constexpr float kGlintLight = 0.975f;
constexpr float kHaloAlpha = 0.4f;

// The light at which the shadow, base and highlight tones begin.
std::array<float, 3> Thresholds(Finish finish) {
  if (finish == Finish::Metal) return {-0.05f, 0.45f, 0.78f};
  return {-0.3f, 0.36f, 0.87f};
}

// Short upright strands that ruffle the borders between tones.
float Ruffle(IVec2 pixel) {
  constexpr std::array kStrands{0.16f, -0.12f, 0.04f, -0.18f, 0.12f, -0.04f, 0.0f};
  const auto column = static_cast<unsigned>(pixel.x + 1024);
  const auto row = static_cast<unsigned>(pixel.y + 1024);
  return kStrands[(column + (row + column) / 3 * 3) % kStrands.size()];
}

}  // namespace

int SolidCanvas::LitTone(IVec2 pixel) const {
  const Surface& surface = m_surfaces[pixel];
  const Finish finish = surface.Stroke.Substance->Sheen;
  const float light =
      surface.Light + (finish == Finish::Fur ? Ruffle(pixel) : 0) - (surface.Stroke.Shaded ? kShade : 0);
  return -2 + static_cast<int>(std::ranges::count_if(Thresholds(finish), [&](float start) { return light > start; }));
}

bool SolidCanvas::LiesUnder(IVec2 pixel, IVec2 offset, float gap) const {
  const Surface& surface = m_surfaces[pixel];
  const Surface& other = m_surfaces[pixel + offset];
  if (!other.Stroke.Substance || other.Stroke.Substance->Sheen == Finish::Glow) return false;
  // A solid's own surface rises steeply from its rim, and that is no overlap.
  const bool sameSolid =
      other.Stroke.Owner == surface.Stroke.Owner && other.Stroke.Substance == surface.Stroke.Substance;
  if (other.Stroke.Piece == surface.Stroke.Piece) gap += sameSolid ? 2 * kGapWithinPiece : kGapWithinPiece;
  return other.Depth - surface.Depth > gap;
}

Color SolidCanvas::SurfaceColor(IVec2 pixel) const {
  const Surface& surface = m_surfaces[pixel];
  const auto& [ramp, finish] = *surface.Stroke.Substance;
  if (finish == Finish::Glow && !surface.Unlit) return ramp.Tone(surface.Stroke.Tone + (surface.Light > 0.6f ? 1 : 0));
  if (surface.Unlit) return ramp.Tone(surface.Stroke.Tone);

  const bool lined = std::ranges::any_of(kSides, [&](IVec2 side) { return LiesUnder(pixel, side, kLineGap); });
  if (lined) return Lerp(ramp.Deep, ramp.Outline, 0.45f);

  int tone = LitTone(pixel);
  if (tone >= 0 && LiesUnder(pixel, kTowardLight, kShadowGap)) tone = -1;
  tone = std::max(tone + surface.Stroke.Tone, -2);
  if (finish == Finish::Metal && tone > 0 && surface.Light > kGlintLight) return Lerp(ramp.Highlight, kWhite, 0.6f);
  const bool onBackEdge = !m_surfaces[pixel + kBehind].Stroke.Substance && m_surfaces[pixel - kBehind].Stroke.Substance;
  if (onBackEdge && tone < 0) return Lerp(ramp.Tone(tone), kRimLight, kRimStrength);
  return ramp.Tone(tone);
}

Color SolidCanvas::OutlineColor(IVec2 pixel) const {
  Color color = kClear;
  for (const IVec2& side : kSides) {
    const Material* material = m_surfaces[pixel + side].Stroke.Substance;
    if (!material) continue;
    if (material->Sheen != Finish::Glow) return material->Tones.Outline;
    color = material->Tones.Base;
    color.a = kHaloAlpha;
  }
  return color;
}

Cutout SolidCanvas::Develop() {
  Cutout picture = m_surfaces.Cut(
      1, [&](IVec2 pixel) { return m_surfaces[pixel].Stroke.Substance ? SurfaceColor(pixel) : OutlineColor(pixel); });
  m_surfaces.Clear();
  return picture;
}

}  // namespace qv::bake
