// Surface patterns (bricks, planks, stones, shingles, stripes), each as a shift along the colour's ramp of tones.
#pragma once

#include <functional>

#include "bake/paint/noise.h"
#include "bake/paint/statement.h"

namespace qv::bake::art {

using Pattern = std::function<float(Vec2)>;

// The pattern that the options ask for, or an empty function.
Pattern MakePattern(const Options& options, const Noise& noise);

}  // namespace qv::bake::art
