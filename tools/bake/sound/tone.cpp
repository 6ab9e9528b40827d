/*
 * Reads a tone from a line of options and renders it to samples. RenderTone settles the length and
 * lets Oscillate sum the waves or pluck a string, then filters, overdrives and last shapes that
 * signal in place. Sweeps are worked out once a block, so frequencies and cutoffs move in small
 * stairs. The random numbers come from the caller's stream, so the order in which waves draw from
 * it is part of the sound.
 */
#include "bake/sound/tone.h"

namespace qv::bake {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kHighestHertz = 18000;
constexpr float kLongestSeconds = 60;
// Sweeps move once for each block of this many samples.
constexpr std::size_t kBlock = 16;

float SecondsAt(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }

// Glides by equal ratios, so that an octave takes as long low as high. With 100, 200 and 400 Hz
// over 1000 samples, sample 250 lies at place 0.5 and gives 100 * 2^0.5, about 141 Hz. The points
// must be above 0 and `sweep` must not be empty; a single point holds throughout.
float SweepAt(const Sweep& sweep, std::size_t sample, std::size_t length) {
  const float place = static_cast<float>(sample * (sweep.size() - 1)) / static_cast<float>(length);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= sweep.size()) return sweep.back();
  return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

float Hiss(RandomStream& random) { return random.Range(-1.f, 1.f); }

// Smooths a wave's jump at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
  // Saw subtracts this: just after the jump its -1 is lifted to 0, and just before it its 1 is
  // lowered to 0, so both sides meet. With a `step` of 0 neither branch is taken, and nothing is
  // divided by it.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }

float Sample(Wave shape, float phase, float step, RandomStream& random) {
  switch (shape) {
    case Wave::Sine: return std::sin(kTurn * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    case Wave::Saw: return Saw(phase, step);
    // Two saws half a turn apart cancel each other's slope: phase 0.25 gives -0.5 - 0.5 = -1,
    // phase 0.75 gives 0.5 + 0.5 = 1.
    case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    // Here `step` is the chance of a click at each sample.
    case Wave::Crackle: return random.Value() < step ? Hiss(random) * random.Value() : 0;
    default: return Hiss(random);
  }
}

// `rank` counts the partials from 0.
void AddWave(Signal& signal, const Tone& tone, const Playing& playing, float multiple, int rank, RandomStream& random) {
  // Multiplied in at every sample, this leaves e^(-1.5 * rank) of the gain at the end: all of it
  // for partial 0, about 22% for partial 1.
  const float fading = std::exp(-1.5f * static_cast<float>(rank) / static_cast<float>(signal.size()));
  const float fmSeconds = tone.Decay > 0 ? tone.Decay : SecondsAt(signal.size());
  float gain = 1 / (1 + 0.6f * static_cast<float>(rank));
  float phase = tone.DetuneCents > 0 ? random.Value() : 0;
  float fmPhase = 0;
  float fmDepth = 0;
  float step = 0;
  // The gain fades in the loop's head, so that it goes on falling through samples skipped by
  // `continue`.
  for (std::size_t index = 0; index < signal.size(); ++index, gain *= fading) {
    if (index % kBlock == 0) {
      const float seconds = SecondsAt(index);
      const float bend = std::exp2(tone.Vibrato.Depth / 12 * std::sin(kTurn * tone.Vibrato.Rate * seconds));
      step = SweepAt(tone.Hertz, index, signal.size()) * playing.Pitch * multiple * bend / kSampleRate;
      fmDepth = tone.Fm.Depth / kTurn * std::exp(-seconds / fmSeconds);
    }
    // Partials this high are left out before they can alias. Noise and Crackle have no pitch to
    // fold back, and the comparison needs them to stay last in Wave.
    if (step > kHighestHertz / kSampleRate && tone.Shape < Wave::Noise) continue;
    float shifted = phase;
    if (fmDepth > 0) {
      shifted = Repeat(phase + fmDepth * std::sin(kTurn * fmPhase), 1);
      fmPhase = Repeat(fmPhase + step * tone.Fm.Rate, 1);
    }
    signal[index] += gain * Sample(tone.Shape, shifted, step, random);
    phase += step;
    // Noise and Crackle escape the limit above and may step by more than one turn, so all whole
    // turns are dropped.
    if (phase >= 1) phase -= std::floor(phase);
  }
}

// A burst of noise that runs up and down a string, and loses its edge on every trip.
void AddPluck(Signal& signal, float hertz, RandomStream& random) {
  // A period of 100.25 samples gives a delay of 99.75: `whole` is 99 and `part` 0.75. The feedback
  // then weighs the samples 99, 100 and 101 back by 0.125, 0.5 and 0.375, on average 100.25.
  const float delay = std::max(2.f, kSampleRate / hertz - 0.5f);  // the averaging below adds half a sample
  const auto whole = static_cast<std::size_t>(delay);
  const float part = delay - static_cast<float>(whole);
  for (std::size_t index = 0; index < signal.size(); ++index) {
    // The burst fills as many samples as the feedback reaches back, so `past` never points before
    // the signal.
    if (index < whole + 2) {
      signal[index] = Saw(static_cast<float>(index) / static_cast<float>(whole + 2), 0) + 0.5f * Hiss(random);
    } else {
      const float* past = &signal[index - whole - 2];
      signal[index] = 0.5f * ((1 - part) * past[2] + past[1] + part * past[0]);
    }
  }
}

Signal Oscillate(const Tone& tone, const Playing& playing, std::size_t length, RandomStream& random) {
  Signal signal(length);
  // A pluck heeds only the first frequency and the pitch, not partials, detuning, fm or vibrato.
  if (tone.Shape == Wave::Pluck) {
    AddPluck(signal, tone.Hertz.front() * playing.Pitch, random);
    return signal;
  }
  const int copies = tone.DetuneCents > 0 ? 1 : 0;
  for (int rank = 0; rank < std::ssize(tone.Partials); ++rank) {
    for (int copy = -copies; copy <= copies; ++copy) {
      const float detuning = std::exp2(static_cast<float>(copy) * tone.DetuneCents / 1200);
      AddWave(signal, tone, playing, tone.Partials[rank] * detuning, rank, random);
    }
  }
  return signal;
}

enum class Pass { Low, Band, High };

// A state-variable filter, which stays stable however fast it is swept.
void Filter(Signal& signal, Pass pass, const Sweep& sweep, float pitch, float resonance) {
  if (sweep.empty()) return;
  const float damping = 1 / resonance;
  float gain = 0;
  float bandState = 0;
  float lowState = 0;
  for (std::size_t index = 0; index < signal.size(); ++index) {
    if (index % kBlock == 0) {
      gain = std::tan(kPi * std::min(SweepAt(sweep, index, signal.size()) * pitch, kHighestHertz) / kSampleRate);
    }
    const float input = signal[index] + (index % 2 == 0 ? kNoiseFloor : 0);
    // High depends on the band and low of this same sample. The division solves that loop exactly,
    // where last sample's values would make it unstable at high cutoffs.
    const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
    const float band = gain * high + bandState;
    const float low = gain * band + lowState;
    bandState = band + gain * high;
    lowState = low + gain * band;
    // The band output is not evened out: at its centre it is `resonance` times as loud as the
    // input.
    signal[index] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
  }
}

void Overdrive(Signal& signal, float drive) {
  if (drive <= 0) return;
  SetLoudness(signal, drive);
  for (float& sample : signal) sample = std::tanh(sample);
}

void ApplyEnvelope(Signal& signal, const Tone& tone, float stretch) {
  const float length = SecondsAt(signal.size());
  // The cap leaves at least a tenth of the length, so a fitted decay or release stays above 0. For
  // 1 s with an attack of 0.2 s, both become 0.2 s.
  const float attack = std::min(tone.Attack * stretch, 0.9f * length);
  const float decay = tone.Decay > 0 ? tone.Decay * stretch : (length - attack) / 4;
  const float release = tone.Release > 0 ? tone.Release * stretch : (length - attack) / 4;
  const float falling = std::exp(-1 / (decay * kSampleRate));
  float fall = 1;
  for (std::size_t index = 0; index < signal.size(); ++index) {
    const float seconds = SecondsAt(index);
    const float rise = Progress(seconds, attack);
    // The fall waits for the attack to end. After `decay` seconds it has come down to 1/e, about
    // 0.37; with a sustain of 0.5 the level is then about 0.68.
    if (rise == 1) fall = std::max(fall * falling, kNoiseFloor);
    const float left = Progress(length - seconds, release);
    float level = rise * rise * (3 - 2 * rise) * Lerp(tone.Sustain, 1.f, fall) * left * left;
    if (tone.Tremolo.Depth > 0)
      level *= 1 - tone.Tremolo.Depth * (1 - std::cos(kTurn * tone.Tremolo.Rate * seconds)) / 2;
    signal[index] *= level;
  }
}

Modulation ReadModulation(const SourceLine& line, std::string_view key) {
  const std::vector<float> numbers = line.Numbers(key, 0, kHighestHertz);
  if (numbers.empty()) return {};
  if (numbers.size() != 2) line.Fail(fmt::format("{} takes a rate and a depth", key));
  return {numbers[0], numbers[1]};
}

}  // namespace

Tone ReadTone(const SourceLine& line, Wave shape) {
  line.AllowOnly({"hz", "partials", "detune", "fm", "vibrato", "tremolo", "low", "band", "high", "q", "track", "drive",
                  "time", "attack", "decay", "sustain", "release"});
  const auto sweep = [&](std::string_view key) { return line.Numbers(key, 1, kHighestHertz); };
  const auto seconds = [&](std::string_view key, float fallback) {
    return line.NumberOr(key, fallback, 0.0001f, kLongestSeconds);
  };
  Tone tone{.Shape = shape,
            .Hertz = sweep("hz"),
            .Partials = line.Numbers("partials", 0.1f, 50),
            .DetuneCents = line.NumberOr("detune", 0, 0, 1200),
            .Fm = ReadModulation(line, "fm"),
            .Vibrato = ReadModulation(line, "vibrato"),
            .Tremolo = ReadModulation(line, "tremolo"),
            .LowPass = sweep("low"),
            .BandPass = sweep("band"),
            .HighPass = sweep("high"),
            .Resonance = line.NumberOr("q", 0.8f, 0.1f, 100),
            .Tracking = line.NumberOr("track", 1, 0, 1),
            .Drive = line.NumberOr("drive", 0, 0, 50),
            .Seconds = seconds("time", 0),
            .Attack = seconds("attack", 0.002f),
            .Decay = seconds("decay", 0),
            .Sustain = line.NumberOr("sustain", 0, 0, 1),
            .Release = seconds("release", 0)};
  constexpr float kConcertA = 440;
  // Oscillate needs a first frequency and at least one partial, or the tone would be silent. Empty
  // filter sweeps stay empty, which turns those filters off.
  if (tone.Hertz.empty()) tone.Hertz = {kConcertA};
  if (tone.Partials.empty()) tone.Partials = {1};
  return tone;
}

Signal RenderTone(const Tone& tone, const Playing& playing, RandomStream& random) {
  const float seconds = (tone.Seconds > 0 ? tone.Seconds : playing.HeldSeconds + tone.Release) * playing.Stretch;
  Signal signal = Oscillate(tone, playing, std::max(kBlock, SamplesIn(seconds)), random);
  // Tracking bends the pitch's effect: an octave up moves the cutoffs by 2 at 1, by about 1.41 at
  // 0.5 and not at all at 0.
  const float filterPitch = std::pow(playing.Pitch, tone.Tracking);
  Filter(signal, Pass::Band, tone.BandPass, filterPitch, tone.Resonance);
  Overdrive(signal, tone.Drive);
  // With a band filter, "q" belongs to that one alone. The low and high filters follow the
  // overdrive, so they also trim the overtones it adds.
  const float edgeResonance = tone.BandPass.empty() ? tone.Resonance : 0.7f;
  Filter(signal, Pass::Low, tone.LowPass, filterPitch, edgeResonance);
  Filter(signal, Pass::High, tone.HighPass, filterPitch, 0.7f);
  // The envelope comes last, because the overdrive would flatten its loud parts and lift its quiet
  // ones.
  ApplyEnvelope(signal, tone, playing.Stretch);
  return signal;
}

}  // namespace qv::bake
