// What can be done to a finished layer as a whole: tint, rim light, dissolve, outline, drop shadow and halo.
#pragma once

#include "bake/paint/canvas.h"
#include "bake/paint/noise.h"
#include "bake/paint/statement.h"

namespace qv::bake::art {

bool AsksForFinish(const Statement& statement);
void ApplyFinishes(Canvas& layer, const Options& options, const Noise& noise);

}  // namespace qv::bake::art
