// The characters' ramp and light, in the terms of the painter: 0 is the colour itself, 1 its highlight, -1 its shadow.
#pragma once

#include "bake/paint/expression.h"

namespace qv::bake::art {

inline constexpr float kOutlineTone = -3;

class Tones {
 public:
  explicit Tones(Rgba base);

  // Any tone from the outline's up to 2, which is nearly white.
  Rgba At(float tone) const;

 private:
  std::array<Rgba, 6> m_steps;
};

// The tone of a rounded body whose surface normal leans by `lean` from the viewer. `ruffle` is added to the light.
float SolidTone(Vec2 lean, float ruffle);
// The tone of a slanted edge that faces `outward`.
float BevelTone(Vec2 outward);

}  // namespace qv::bake::art
