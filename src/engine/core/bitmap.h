// A picture in memory: 8-bit RGBA with straight alpha, rows from the top.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace qv {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // PNG or JPEG. Throws a DataError naming `source`.
  static Bitmap Decode(std::string_view bytes, std::string_view source);
  // The sides a PNG or JPEG says it has, read from its header alone, or nothing where the header is not whole. What
  // a picture will cost is known before a byte of it is unpacked.
  static std::optional<std::array<int, 2>> SidesOf(std::string_view bytes);
  std::string EncodePng() const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
  Pixel& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
  Pixel At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
  std::span<Pixel> Pixels() { return m_pixels; }
  std::span<const Pixel> Pixels() const { return m_pixels; }

  // Overwrites the pixels under `picture`, whose top left corner goes to (x, y). What falls outside is dropped.
  void Paste(const Bitmap& picture, int x, int y);
  // What lies outside this picture comes out transparent.
  Bitmap Cropped(int x, int y, int width, int height) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Pixel> m_pixels;
};

}  // namespace qv
