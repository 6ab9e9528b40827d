// A picture of a sound for its contact sheet: frequencies from 40 Hz to 16 kHz by octaves, above the waveform.
#pragma once

#include <string>

#include "bake/sound/signal.h"
#include "engine/core/bitmap.h"

namespace qv::bake {

Bitmap DrawSpectrogram(const Signal& signal, int pixelsPerSecond, int height);
// Loudness and peak in decibels.
std::string DescribeLevels(const Signal& signal);

}  // namespace qv::bake
