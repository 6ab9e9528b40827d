/*
 * Reads the plain cell types. The parsers answer with an optional, and Expect turns an empty one
 * into the DataError of FailCell, which quotes the cell.
 */
#include "game/tables/cells.h"

namespace qv {
namespace {

template <class T>
T Expect(const std::optional<T>& parsed, std::string_view text, std::string_view expected) {
  if (!parsed) FailCell(text, expected);
  return *parsed;
}

}  // namespace

void FailCell(std::string_view text, std::string_view expected) {
  throw DataError(fmt::format("expected {}, found \"{}\"", expected, text));
}

void ReadCell(std::string_view text, int& value) { value = Expect(ParseInt(text), text, "a whole number"); }

void ReadCell(std::string_view text, float& value) {
  value = Expect(ParseFloat(text), text, "a number");
  // Infinity and NaN are refused here, as they would spread through later calculations.
  if (!std::isfinite(value)) FailCell(text, "a finite number");
}

void ReadCell(std::string_view text, bool& value) { value = Expect(ParseBool(text), text, "True or False"); }

void ReadCell(std::string_view text, std::string& value) { value = text; }

}  // namespace qv
