/*
 * Converts hex text to float channels, and float channels to bytes, clamped and rounded to the
 * nearest.
 */
#include "engine/core/color.h"

#include <charconv>

namespace qv {
namespace {

std::uint8_t ToByte(float channel) {
  // The negated test also catches NaN, which must not reach the cast below.
  if (!(channel > 0)) return 0;
  return channel >= 1 ? 255 : static_cast<std::uint8_t>(channel * 255 + 0.5f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = hex.data() + hex.size();
  if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
  // With "ff880080" the shift leaves ff8800 for Rgb, and 0x80 / 255 gives an alpha of about 0.5.
  return hex.size() == 6 ? Rgb(bits) : Rgb(bits >> 8).WithAlpha((bits & 0xff) / 255.f);
}

Pixel Color::ToPixel() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace qv
