#include "game/savedata/upgrade_path.h"

#include "engine/core/math.h"

namespace qv {

int UpgradePath::PriceOf(int level) const {
  const float price = static_cast<float>(PriceBase) * std::pow(PriceRatio, static_cast<float>(level));
  return RoundsToNearest ? RoundToInt(price) : TruncateToInt(price);
}

}  // namespace qv
