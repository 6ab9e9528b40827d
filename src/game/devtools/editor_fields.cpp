/*
 * Turns numbers into field text and back for the developer forms; a read that fails puts the
 * marker in the field, leaves the caller's value alone and returns false.
 */
#include "game/devtools/editor_fields.h"

#include "engine/core/text.h"
#include "fmt/format.h"

namespace qv {

std::string GeneralDecimal(float value) { return fmt::format("{}", value); }

std::string DirectionText(Vec2 direction) {
  return fmt::format("{}_{}", GeneralDecimal(direction.x), GeneralDecimal(direction.y));
}

bool ReadDecimal(InputField& field, float& value) {
  const auto number = ParseFloat(field.Value());
  if (!number) field.SetValue(kUnreadable);
  if (number) value = *number;
  return number.has_value();
}

bool ReadWhole(InputField& field, int& value) {
  const auto number = ParseInt(field.Value());
  if (!number) field.SetValue(kUnreadable);
  if (number) value = *number;
  return number.has_value();
}

// Marks first and puts the text back last, so each early return leaves the mark. "1_0" gives {1,
// 0}; "1_0_2" splits into three parts and fails.
bool ReadDirection(InputField& field, Vec2& value) {
  const std::string text = field.Value();
  field.SetValue(kUnreadable);
  const auto parts = Split(text, '_');
  if (text.empty() || parts.size() != 2) return false;
  const auto x = ParseFloat(parts[0]);
  const auto y = ParseFloat(parts[1]);
  if (!x || !y) return false;
  value = {*x, *y};
  field.SetValue(text);
  return true;
}

}  // namespace qv
