// One channel of sound, and what sounds and music both do with it.
#pragma once

#include <span>
#include <vector>

namespace qv::bake {

inline constexpr int kSampleRate = 44100;
// Leaves room for the overshoot that mp3 adds.
inline constexpr float kHighestPeak = 0.75f;
// Added to what feeds a filter, so that its tail never sinks among the denormal floats, which are very slow.
inline constexpr float kNoiseFloor = 1e-15f;

using Signal = std::vector<float>;

std::size_t SamplesIn(float seconds);
float FromDecibels(float decibels);
float ToDecibels(float level);

float Peak(std::span<const float> signal);
float Rms(std::span<const float> signal);
// The RMS of the loudest twentieth of a second: roughly how loud a short sound seems.
float Loudness(std::span<const float> signal);

void Scale(Signal& signal, float gain);
// Silence stays silent.
void SetLoudness(Signal& signal, float loudness);
// Rounds off whatever would pass kHighestPeak.
void Limit(Signal& signal);
// `mix` grows as needed.
void MixInto(Signal& mix, std::span<const float> signal, std::size_t start, float gain);
// Lays all that lies beyond `length` over the beginning, so that a loop rings on into its next round.
void WrapAround(Signal& signal, std::size_t length);

// Only the reverberation, which rings on for `seconds`. Each `side` (0 or 1) has echoes of its own.
Signal Reverberation(const Signal& dry, float seconds, int side = 0);

}  // namespace qv::bake
