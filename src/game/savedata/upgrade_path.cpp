#include "game/savedata/upgrade_path.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace qv {
namespace {

// The ratio as the decimal it is written in, digits ÷ 10^places: a float's 1.4 is a hair under it.
struct Decimal {
  std::uint64_t Digits = 0;
  int Places = 0;
};

std::optional<Decimal> AsWritten(float value) {
  char text[64];
  const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
  if (error != std::errc()) return std::nullopt;
  Decimal decimal;
  bool fraction = false;
  for (const char* c = text; c != end; ++c) {
    if (*c == '-') continue;  // of a zero
    if (*c == '.') {
      fraction = true;
      continue;
    }
    if (decimal.Digits > (UINT64_MAX - 9) / 10) return std::nullopt;
    decimal.Digits = decimal.Digits * 10 + static_cast<std::uint64_t>(*c - '0');
    if (fraction) ++decimal.Places;
  }
  return decimal;
}

}  // namespace

// Worked out in whole numbers, decimal digit by digit, so that 100 × 1.4² is 196 and not 195.99998.
int UpgradePath::PriceOf(int level) const {
  const std::optional<Decimal> ratio = PriceRatio >= 0 && level >= 0 ? AsWritten(PriceRatio) : std::nullopt;
  if (!ratio || PriceBase < 0) {
    const double price = static_cast<double>(PriceBase) * std::pow(static_cast<double>(PriceRatio), level);
    return RoundsToNearest ? RoundToInt(price) : TruncateToInt(price);
  }
  // The lowest digit first.
  std::vector<std::uint8_t> digits;
  for (int base = PriceBase; base > 0; base /= 10) digits.push_back(static_cast<std::uint8_t>(base % 10));
  const bool grows = ratio->Digits >= static_cast<std::uint64_t>(std::pow(10.0, ratio->Places));
  for (int step = 0; step < level && !digits.empty(); ++step) {
    // Past ten whole digits a ratio of at least 1 never brings it back under the largest int.
    if (grows && digits.size() > static_cast<std::size_t>(ratio->Places) * step + 10) return INT_MAX;
    // A digit times a ratio of up to 20 digits, plus a carry below it, fits 128 bits.
    unsigned __int128 carry = 0;
    for (std::uint8_t& digit : digits) {
      const unsigned __int128 product = static_cast<unsigned __int128>(digit) * ratio->Digits + carry;
      digit = static_cast<std::uint8_t>(product % 10);
      carry = product / 10;
    }
    for (; carry > 0; carry /= 10) digits.push_back(static_cast<std::uint8_t>(carry % 10));
    while (!digits.empty() && digits.back() == 0) digits.pop_back();
  }
  const std::size_t fractionDigits = static_cast<std::size_t>(ratio->Places) * static_cast<std::size_t>(level);
  std::int64_t whole = 0;
  for (std::size_t at = digits.size(); at > fractionDigits; --at) {
    whole = whole * 10 + digits[at - 1];
    if (whole > INT_MAX) return INT_MAX;
  }
  if (RoundsToNearest && fractionDigits > 0 && fractionDigits <= digits.size()) {
    // Halves go to the even neighbour.
    const std::uint8_t first = digits[fractionDigits - 1];
    const bool more = std::any_of(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(fractionDigits) - 1,
                                  [](std::uint8_t digit) { return digit != 0; });
    if (first > 5 || (first == 5 && (more || whole % 2 == 1))) ++whole;
  }
  return SaturateToInt(whole);
}

}  // namespace qv
