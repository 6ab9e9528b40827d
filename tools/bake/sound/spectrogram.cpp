/*
 * Draws a sound as a heat map of frequency over time, with a strip of peak levels beneath.
 * DrawSpectrogram asks StrengthAt for each pixel's level at one moment and frequency, and HeatOf
 * turns that into a colour. DescribeLevels gives the loudness and peak in decibels as a caption.
 */
#include "bake/sound/spectrogram.h"

#include <complex>

#include "engine/core/math.h"

namespace qv::bake {
namespace {

constexpr float kLowestHertz = 40;
constexpr float kHighestHertz = 16000;
constexpr float kCyclesPerWindow = 24;
constexpr float kLongestWindowSeconds = 0.06f;
constexpr int kWaveformHeight = 16;

// Multiplies the sound by a turning complex probe, so only what swings at `hertz` adds up,
// whatever its phase. The window spans 24 cycles, but no more than 0.06 seconds, a limit that
// applies below 400 Hz. It fades to zero at both ends; a sine of amplitude 1 measures about 0.53.
float StrengthAt(const Signal& signal, int centre, float hertz) {
  const int reach = static_cast<int>(SamplesIn(std::min(kCyclesPerWindow / hertz, kLongestWindowSeconds) / 2));
  const std::complex<float> turn = std::polar(1.f, 2 * kPi * hertz / kSampleRate);
  std::complex<float> probe = 1;
  std::complex<float> sum = 0;
  const int end = std::min(centre + reach, static_cast<int>(signal.size()));
  for (int index = std::max(0, centre - reach); index < end; ++index, probe *= turn) {
    const float offset = static_cast<float>(index - centre) / static_cast<float>(reach);
    sum += probe * (signal[index] * (1 - offset * offset) * (1 - offset * offset));
  }
  return std::abs(sum) / static_cast<float>(reach);
}

Pixel HeatOf(float strength) {
  const float heat = InverseLerp(-70, -15, ToDecibels(strength));
  // The channels rise one after another: at a heat of 0.5 they are 0.7, 0 and 0.3.
  return Color{Clamp01(2 * heat - 0.3f), Clamp01(2 * heat - 1), 0.6f * std::sin(kPi * heat) * (1 - heat)}.ToPixel();
}

}  // namespace

Bitmap DrawSpectrogram(const Signal& signal, int pixelsPerSecond, int height) {
  // At 80 pixels per second a column covers 551 samples. An incomplete last column is left out,
  // which keeps the subspan below within the signal.
  const int columnSamples = kSampleRate / pixelsPerSecond;
  Bitmap picture(static_cast<int>(signal.size()) / columnSamples, height + kWaveformHeight, kBlack.ToPixel());
  for (int x = 0; x < picture.Width(); ++x) {
    for (int y = 0; y < height; ++y) {
      // The top row is the highest frequency and equal steps are equal ratios, so halfway down
      // lies 800 Hz.
      const float hertz = kHighestHertz * std::pow(kLowestHertz / kHighestHertz, static_cast<float>(y) / height);
      picture.At(x, y) = HeatOf(StrengthAt(signal, x * columnSamples, hertz));
    }
    const float peak = Clamp01(Peak(std::span(signal).subspan(x * columnSamples, columnSamples)));
    // Fills upwards from the bottom row. The clamped peak allows at most 16 rows, so the bars
    // never reach the heat map.
    for (int y = 1; y <= CeilToInt(peak * kWaveformHeight); ++y) {
      picture.At(x, picture.Height() - y) = Color::Rgb(0x70d0ff).ToPixel();
    }
  }
  return picture;
}

std::string DescribeLevels(const Signal& signal) {
  return fmt::format("{:.0f}/{:.0f}", ToDecibels(Loudness(signal)), ToDecibels(Peak(signal)));
}

}  // namespace qv::bake
