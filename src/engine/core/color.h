// A colour with straight alpha, each channel in 0..1, and its 8-bit form in pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Color::Rgb(0xff8800)
  static constexpr Color Rgb(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f};
  }
  static constexpr Color From(Pixel p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f}; }
  // "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view hex);

  Pixel ToPixel() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace qv
