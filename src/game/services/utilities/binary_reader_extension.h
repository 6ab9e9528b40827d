// Engine values from little-endian bytes. Each function takes its bytes off the front, or throws a DataError.
#pragma once

#include <chrono>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace qv::BinaryReaderExtension {

Pixel ReadColor32(std::string_view& bytes);
Color ReadColor(std::string_view& bytes);
// Stored as ticks of 100 ns since the start of the year 1.
std::chrono::sys_time<std::chrono::microseconds> ReadDateTime(std::string_view& bytes);
// x, y, z, w.
glm::vec4 ReadQuaternion(std::string_view& bytes);
// x, y, width, height.
Rect ReadRect(std::string_view& bytes);
Vec2 ReadVector2(std::string_view& bytes);
Vec3 ReadVector3(std::string_view& bytes);
glm::vec4 ReadVector4(std::string_view& bytes);

}  // namespace qv::BinaryReaderExtension
