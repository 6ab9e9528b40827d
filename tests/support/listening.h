// Measures mixed sound.
#pragma once

#include <cmath>
#include <complex>
#include <vector>

#include "engine/audio/audio.h"

namespace qv {

// The amplitude of one frequency in one side (0 left, 1 right) of what Audio::Mix gave.
inline float AmplitudeAt(const std::vector<float>& stereo, double hertz, int side = 0) {
  const std::size_t frames = stereo.size() / 2;
  std::complex<double> sum;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    sum += std::polar(1.0, 2 * M_PI * hertz * frame / Audio::kMixRate) * static_cast<double>(stereo[2 * frame + side]);
  }
  return static_cast<float>(2 * std::abs(sum) / frames);
}

}  // namespace qv
