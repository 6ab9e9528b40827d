/*
 * Spreads a colour over six tones, from the outline's -3 up to 2, and blends neighbours for
 * fractional ones; the two light functions sort a surface's slope into a few such tones.
 */
#include "bake/paint/tones.h"

#include <glm/common.hpp>

#include "bake/paint/solids/ramp.h"

namespace qv::bake::art {

Tones::Tones(Rgba base) {
  const Ramp ramp = MakeRamp({base.r, base.g, base.b});
  for (size_t step = 0; step < m_steps.size(); ++step) {
    const Color color = ramp.Tone(static_cast<int>(step) + static_cast<int>(kOutlineTone));
    m_steps[step] = {color.r, color.g, color.b, base.a};
  }
  m_steps.back() = glm::mix(m_steps.back(), Rgba(1, 1, 0.95f, base.a), 0.6f);
}

Rgba Tones::At(float tone) const {
  const float position = Clamp(tone - kOutlineTone, 0, static_cast<float>(m_steps.size() - 1));
  // Stopping at the last pair keeps step + 1 in range: tone 2 gives position 5, step 4 and a full
  // mix into the last entry.
  const size_t step = std::min(static_cast<size_t>(FloorToInt(position)), m_steps.size() - 2);
  return glm::mix(m_steps[step], m_steps[step + 1], position - static_cast<float>(step));
}

float SolidTone(Vec2 lean, float ruffle) {
  // A lean longer than 1 would put a negative number under the root, so it counts as facing
  // sideways.
  const float facing = std::sqrt(std::max(1 - SquaredLength(lean), 0.f));
  const float light = Dot(lean, Vec2(kLightDirection)) + facing * kLightDirection.z + ruffle;
  if (light > 0.87f) return 1;
  if (light > 0.36f) return 0;
  return light > -0.3f ? -1 : -2;
}

float BevelTone(Vec2 outward) {
  const float light = Dot(outward, Normalized(Vec2(kLightDirection)));
  if (light > 0.6f) return 1;
  if (light > 0) return 0.4f;
  return light > -0.6f ? -0.5f : -1;
}

}  // namespace qv::bake::art
