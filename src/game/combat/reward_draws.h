// The two draws that every reward is made of.
#pragma once

#include "engine/core/random.h"

namespace qv {

// Never at 0, always at 1.
inline bool DrawChance(float probability) { return probability > 0 && Random::Value() <= probability; }

inline int DrawAmount(int least, int most, float ratio) {
  return RoundToInt(Random::Range(ratio * least, ratio * most));
}

}  // namespace qv
