#include "game/services/utilities/figures.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/math.h"

namespace qv {
namespace {

constexpr int kFloatDigits = 6;
// From here on a float has no fraction to show, and "1e+06" would be no way to write a count.
constexpr double kLargeNumber = 1e6;

}  // namespace

std::string PlainNumber(double value) {
  if (std::abs(value) >= kLargeNumber) return fmt::format("{:.0f}", value);
  const std::string text = fmt::format("{:.{}g}", value, kFloatDigits);
  return text == "-0" ? "0" : text;
}

std::string PercentNumber(double share) { return PlainNumber(share * 100); }

std::string WholeNumber(double value) { return std::to_string(RoundToInt(value)); }

}  // namespace qv
