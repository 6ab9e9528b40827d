// The tones in which one colour is shaded, and the light that every sprite is lit by.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace qv::bake {

// From above, ahead (+x) and the viewer's side (+z); of length 1.
inline constexpr Vec3 kLightDirection{0.42f, 0.72f, 0.552f};

struct Ramp {
  Color Outline;
  Color Deep;
  Color Shadow;
  Color Base;
  Color Highlight;

  // 0 is the base, 1 the highlight, -1 the shadow, -2 the deep shadow and -3 the outline. Others are clamped.
  Color Tone(int step) const;
};

// Shadows lean to violet and highlights to yellow, so that no tone is merely the base turned grey.
Ramp MakeRamp(Color base);

}  // namespace qv::bake
