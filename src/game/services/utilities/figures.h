// How the game writes a number for the player to read.
#pragma once

#include <string>

namespace qv {

// 12.5, 30 or 0.96: the number to the six significant digits that a float holds, so that the rounding of its
// arithmetic never shows (0.08 * 5 reads 0.4, not 0.39999998). Whole numbers keep all their digits.
std::string PlainNumber(double value);
// A share as a percentage in plain form: 0.6 gives 60 and 0.08 * 5 gives 40.
std::string PercentNumber(double share);
// To the nearest whole number, halves to the even neighbour: 12.5 gives 12.
std::string WholeNumber(double value);

}  // namespace qv
