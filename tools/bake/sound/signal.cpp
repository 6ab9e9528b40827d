/*
 * Measures, scales, mixes and reverberates sample buffers. Loudness drives SetLoudness, which
 * levels sounds by their loudest moment. Reverberation adds up parallel combs, which make the
 * decaying echoes, then runs the sum through the diffusers one after another to thicken them.
 */
#include "bake/sound/signal.h"

namespace qv::bake {
namespace {

// Lengths without common factors, so that the echoes do not pile up.
constexpr std::array kCombSamples = {1117, 1277, 1423, 1559, 1721, 1907};
constexpr std::array kDiffuserSamples = {557, 443, 229};
// Lengthens each delay for side 1, so that the comb of 1117 samples becomes 1148 and the two sides
// differ.
constexpr int kSideSpreadSamples = 31;
constexpr float kDamping = 0.35f;
constexpr float kDiffusion = 0.55f;
constexpr float kReverberationGain = 0.13f;

void AddComb(Signal& wet, const Signal& dry, std::size_t length, float seconds) {
  // Chosen so that the echo falls by 60 dB in `seconds`. For one second and 1117 samples, each
  // pass loses about 1.5 dB, a factor of 0.84.
  const float feedback = FromDecibels(-60 * static_cast<float>(length) / (seconds * kSampleRate));
  Signal line(length);
  float dulled = 0;
  // Runs past the end of `dry`, feeding in silence so that the tail rings out.
  for (std::size_t index = 0, at = 0; index < wet.size(); ++index) {
    wet[index] += line[at];
    // A low-pass filter in the loop, so high tones fade faster with each round.
    dulled += (line[at] - dulled) * (1 - kDamping);
    line[at] = (index < dry.size() ? dry[index] : 0) + dulled * feedback + kNoiseFloor;
    if (++at == length) at = 0;
  }
}

// An all-pass filter: it smears sound in time but keeps the level of each frequency. A lone 1
// comes out as -0.55 at once, then as 0.6975 after `length` samples.
void Diffuse(Signal& signal, std::size_t length) {
  Signal line(length);
  std::size_t at = 0;
  for (float& sample : signal) {
    const float delayed = line[at];
    line[at] = sample + delayed * kDiffusion;
    sample = delayed - line[at] * kDiffusion;
    if (++at == length) at = 0;
  }
}

}  // namespace

std::size_t SamplesIn(float seconds) { return std::lround(static_cast<double>(seconds) * kSampleRate); }

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

// The floor turns a level of zero into -300 dB instead of minus infinity.
float ToDecibels(float level) { return 20 * std::log10(level + kNoiseFloor); }

float Peak(std::span<const float> signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Rms(std::span<const float> signal) {
  double energy = 0;
  for (const double sample : signal) energy += sample * sample;
  return signal.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(signal.size())));
}

// Slides a window of 2205 samples, adding the newest square and dropping the oldest. Shorter
// sounds are still divided by the full window, so 441 samples at level 1 measure only about 0.45.
float Loudness(std::span<const float> signal) {
  constexpr std::size_t kWindow = kSampleRate / 20;
  double energy = 0;
  double highest = 0;
  for (std::size_t index = 0; index < signal.size(); ++index) {
    energy += signal[index] * signal[index];
    if (index >= kWindow) energy -= signal[index - kWindow] * signal[index - kWindow];
    highest = std::max(highest, energy);
  }
  return static_cast<float>(std::sqrt(highest / kWindow));
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void SetLoudness(Signal& signal, float loudness) {
  constexpr float kSilence = 1e-6f;
  const float present = Loudness(signal);
  if (present > kSilence) Scale(signal, loudness / present);
}

// Samples up to 0.5 pass unchanged. Above that tanh squeezes the excess into the remaining 0.25,
// so 1.0 becomes about 0.74.
void Limit(Signal& signal) {
  constexpr float kKnee = 0.5f;
  constexpr float kRoom = kHighestPeak - kKnee;
  for (float& sample : signal) {
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
  }
}

// `signal` must not be a view of `mix`, since the resize may move its memory.
void MixInto(Signal& mix, std::span<const float> signal, std::size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + signal.size()));
  for (std::size_t index = 0; index < signal.size(); ++index) mix[start + index] += signal[index] * gain;
}

// With a length of 100, sample 250 lands on 50. `length` must not be zero; a shorter signal is
// padded with silence.
void WrapAround(Signal& signal, std::size_t length) {
  for (std::size_t index = length; index < signal.size(); ++index) signal[index % length] += signal[index];
  signal.resize(length);
}

Signal Reverberation(const Signal& dry, float seconds, int side) {
  Signal wet(dry.size() + SamplesIn(seconds));
  for (const int length : kCombSamples) AddComb(wet, dry, length + side * kSideSpreadSamples, seconds);
  for (const int length : kDiffuserSamples) Diffuse(wet, length + side * kSideSpreadSamples);
  Scale(wet, kReverberationGain);
  return wet;
}

}  // namespace qv::bake
