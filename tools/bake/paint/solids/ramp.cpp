/*
 * Derives five opaque tones from one base colour and picks among them by a step that is clamped,
 * so callers can add offsets to a step without leaving the ramp.
 */
#include "bake/paint/solids/ramp.h"

#include <glm/common.hpp>

namespace qv::bake {
namespace {

// The base's own alpha is dropped here.
Color Opaque(Vec3 rgb) {
  rgb = glm::clamp(rgb, 0.0f, 1.0f);
  return {rgb.r, rgb.g, rgb.b, 1.0f};
}

// Weak channels fall faster than the strongest one, which keeps a shadow saturated.
Vec3 Deepen(Vec3 rgb, float amount) {
  // The floor of 0.01 keeps black from dividing by zero.
  const float strongest = std::max({rgb.r, rgb.g, rgb.b, 0.01f});
  return rgb * glm::mix(Vec3(1.0f), rgb / strongest, amount);
}

}  // namespace

Color Ramp::Tone(int step) const {
  // The order is the contract with Tone's steps: -3 lands on index 0 and 1 on index 4.
  const std::array tones{Outline, Deep, Shadow, Base, Highlight};
  return tones[std::clamp(step + 3, 0, 4)];
}

Ramp MakeRamp(Color base) {
  const Vec3 rgb{base.r, base.g, base.b};
  return {.Outline = Opaque(Deepen(rgb, 0.6f) * 0.17f + Vec3(0.045f, 0.025f, 0.085f)),
          .Deep = Opaque(Deepen(rgb, 0.5f) * Vec3(0.40f, 0.37f, 0.42f) + Vec3(0.05f, 0.03f, 0.11f)),
          .Shadow = Opaque(Deepen(rgb, 0.3f) * Vec3(0.68f, 0.65f, 0.70f) + Vec3(0.04f, 0.03f, 0.09f)),
          .Base = Opaque(rgb),
          .Highlight = Opaque(rgb * 1.14f + Vec3(0.13f, 0.13f, 0.06f))};
}

}  // namespace qv::bake
