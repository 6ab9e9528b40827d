#include "engine/core/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

#include "engine/core/error.h"

namespace qv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The codecs otherwise set themselves up on first use, which is not safe from several threads.
void PrepareCodecs() {
  static std::once_flag once;
  std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

// Big-endian, as both formats write their numbers; a side past what an int holds is held to the largest.
int ReadNumber(std::string_view bytes, std::size_t at, int length) {
  std::int64_t number = 0;
  for (int i = 0; i < length; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max()));
}

// The image header is the first chunk of every PNG: 8 bytes of signature, its length and name, then width and height.
std::optional<std::array<int, 2>> PngSides(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return std::array{ReadNumber(bytes, 16, 4), ReadNumber(bytes, 20, 4)};
}

// A JPEG is a run of marked segments; the first frame header (any start-of-frame marker but the tables' C4, C8 and
// CC) holds the height and then the width.
std::optional<std::array<int, 2>> JpegSides(std::string_view bytes) {
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
    const int marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xff) {
      ++at;  // fill
      continue;
    }
    const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return std::array{ReadNumber(bytes, at + 7, 2), ReadNumber(bytes, at + 5, 2)};
    }
    at += 2 + ReadNumber(bytes, at + 2, 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::array<int, 2>> Bitmap::SidesOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return PngSides(bytes);
  if (bytes.starts_with("\xff\xd8")) return JpegSides(bytes);
  return std::nullopt;
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view source) {
  PrepareCodecs();
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) {
    throw DataError(fmt::format("{}: neither a PNG nor a JPEG picture", source));
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface rgba(IMG_Load_RW(stream, /*freesrc=*/1), SDL_FreeSurface);
  // Most pictures come in this order already, and a copy of a large one is not cheap.
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) throw DataError(fmt::format("{}: {}", source, SDL_GetError()));

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  PrepareCodecs();
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_pixels.data()), m_width, m_height, 32,
                                                        m_width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  if (!view || IMG_SavePNG_RW(view.get(), &stream, /*freedst=*/0) != 0) {
    throw DataError(fmt::format("cannot encode a {} x {} picture: {}", m_width, m_height, SDL_GetError()));
  }
  return bytes;
}

void Bitmap::Paste(const Bitmap& picture, int x, int y) {
  for (int row = std::max(0, -y); row < std::min(picture.m_height, m_height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(picture.m_width, m_width - x); ++column) {
      At(x + column, y + row) = picture.At(column, row);
    }
  }
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  Bitmap piece(width, height);
  piece.Paste(*this, -x, -y);
  return piece;
}

}  // namespace qv
