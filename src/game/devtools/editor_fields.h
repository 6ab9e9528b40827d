// How the developer forms write numbers into fields and read them back. A field that does not read as a number shows
// "XXX", and its value stays as it was.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/controls/input_field.h"

namespace qv {

inline constexpr const char* kUnreadable = "XXX";

// "10", "0.5", "12.25": the shortest text that reads back as the same float.
std::string GeneralDecimal(float value);
// "1_0"
std::string DirectionText(Vec2 direction);

// Each stores the field's number, or marks the field.
bool ReadDecimal(InputField& field, float& value);
bool ReadWhole(InputField& field, int& value);
// x "_" y. The field is marked until both parts read.
bool ReadDirection(InputField& field, Vec2& value);

}  // namespace qv
