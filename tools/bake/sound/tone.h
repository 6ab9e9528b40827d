// The smallest part of a sound: one wave, filtered and shaped by an envelope. docs/content.md lists the options.
#pragma once

#include "bake/sound/blocks.h"
#include "bake/sound/signal.h"
#include "engine/core/enum.h"
#include "engine/core/random.h"

namespace qv::bake {

QV_ENUM(Wave, Sine, Triangle, Saw, Square, Pluck, Noise, Crackle);

// Frequencies that a tone glides through, evenly spaced over its length.
using Sweep = std::vector<float>;

struct Modulation {
  float Rate = 0;
  float Depth = 0;
};

struct Tone {
  Wave Shape = Wave::Sine;
  Sweep Hertz;                  // of Crackle: clicks a second
  std::vector<float> Partials;  // multiples of Hertz; the later ones are softer and die sooner
  float DetuneCents = 0;        // adds a copy this far above and another below
  Modulation Fm;                // Rate is a multiple of Hertz
  Modulation Vibrato;           // Depth in semitones
  Modulation Tremolo;

  Sweep LowPass;
  Sweep BandPass;
  Sweep HighPass;
  float Resonance = 0;
  float Tracking = 0;  // how far the filters follow the pitch
  float Drive = 0;

  float Seconds = 0;  // 0: as long as the note is held, and then the release
  float Attack = 0;
  float Decay = 0;  // a time constant; 0 fits it to the length
  float Sustain = 0;
  float Release = 0;
};

// How one use of a tone or recipe departs from its text.
struct Playing {
  float Pitch = 1;
  float Stretch = 1;
  float HeldSeconds = 0.5f;
};

Tone ReadTone(const SourceLine& line, Wave shape);
Signal RenderTone(const Tone& tone, const Playing& playing, RandomStream& random);

}  // namespace qv::bake
