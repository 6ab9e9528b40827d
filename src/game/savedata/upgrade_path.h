// A ladder of paid levels, each dearer than the last.
#pragma once

#include "game/tables/game_enums.h"

namespace qv {

struct UpgradePath {
  int MaxLevel = 0;
  CurrencyType Currency{};
  int PriceBase = 0;
  float PriceRatio = 1;
  bool RoundsToNearest = false;  // otherwise fractions are cut off

  // What reaching the level costs: base x ratio ^ level, at most the largest int.
  int PriceOf(int level) const;
};

}  // namespace qv
