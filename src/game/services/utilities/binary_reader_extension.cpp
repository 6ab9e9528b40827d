/*
 * Decodes engine values by copying their raw bytes from the front of a view that the caller keeps
 * and passes on. Each read moves that view forward, so values must be read in the order in which
 * they were stored.
 */
#include "game/services/utilities/binary_reader_extension.h"

#include <bit>
#include <cstring>

#include "engine/core/error.h"

namespace qv::BinaryReaderExtension {
namespace {

// Take copies bytes without swapping them, so the build must stop on a big-endian platform.
static_assert(std::endian::native == std::endian::little);

template <class T>
T Take(std::string_view& bytes) {
  // The check comes before any change, so a failed Take leaves the view where it was.
  if (bytes.size() < sizeof(T)) throw DataError("the data ends inside a value");
  T value;
  std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

}  // namespace

Pixel ReadColor32(std::string_view& bytes) { return Take<Pixel>(bytes); }
Color ReadColor(std::string_view& bytes) { return Take<Color>(bytes); }
glm::vec4 ReadQuaternion(std::string_view& bytes) { return ReadVector4(bytes); }
Vec2 ReadVector2(std::string_view& bytes) { return Take<Vec2>(bytes); }
Vec3 ReadVector3(std::string_view& bytes) { return Take<Vec3>(bytes); }
glm::vec4 ReadVector4(std::string_view& bytes) { return Take<glm::vec4>(bytes); }

std::chrono::sys_time<std::chrono::microseconds> ReadDateTime(std::string_view& bytes) {
  using namespace std::chrono;
  // Ticks that do not fill a microsecond are dropped: 25 ticks give 2 microseconds.
  constexpr int kTicksPerMicrosecond = 10;
  return sys_days(year(1) / January / 1) + microseconds(Take<std::int64_t>(bytes) / kTicksPerMicrosecond);
}

Rect ReadRect(std::string_view& bytes) {
  // The corner must be read before the size. Stored as 1, 2, 3, 4, the result has the corners (1,
  // 2) and (4, 6).
  const Vec2 corner = ReadVector2(bytes);
  return {corner, corner + ReadVector2(bytes)};
}

}  // namespace qv::BinaryReaderExtension
