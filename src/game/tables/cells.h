// Reading the text of one table cell into a value. A cell that cannot be read throws a DataError.
//
//   ReadPieces("2_0.5", '_', ByNumber(drop.Currency), drop.Probability);
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace qv {

[[noreturn]] void FailCell(std::string_view text, std::string_view expected);

void ReadCell(std::string_view text, int& value);
void ReadCell(std::string_view text, float& value);
void ReadCell(std::string_view text, bool& value);
void ReadCell(std::string_view text, std::string& value);

// The member's exact name, or its number.
template <NamedEnum E>
void ReadCell(std::string_view text, E& value) {
  if (const std::optional<E> member = ParseEnum<E>(Trim(text))) {
    value = *member;
  } else if (const std::optional<int> number = ParseInt(text)) {
    value = static_cast<E>(*number);
  } else {
    FailCell(text, "one of the allowed names");
  }
}

// A format stands where a value would: a function that reads the text into whatever it was made for.
template <class F>
concept CellFormat = std::invocable<const F&, std::string_view>;

void ReadCell(std::string_view text, const CellFormat auto& format) { format(text); }

// Pieces beyond the ones asked for are ignored.
template <class... Values>
void ReadPieces(std::string_view text, char separator, Values&&... values) {
  const std::vector<std::string_view> pieces = Split(text, separator);
  if (pieces.size() < sizeof...(values)) {
    FailCell(text, fmt::format("{} parts separated by '{}'", sizeof...(values), separator));
  }
  auto piece = pieces.begin();
  (ReadCell(*piece++, values), ...);
}

// The format of a column that holds the designers' notes.
inline constexpr auto kNote = [](std::string_view) {};

// An enumeration that is written as its number only.
template <NamedEnum E>
auto ByNumber(E& value) {
  return [&value](std::string_view text) {
    int number = 0;
    ReadCell(text, number);
    value = static_cast<E>(number);
  };
}

// A few values in one cell.
template <class... Values>
auto Parts(char separator, Values&... values) {
  return [separator, &values...](std::string_view text) { ReadPieces(text, separator, values...); };
}

// One value or more.
template <class T>
auto ListOf(char separator, std::vector<T>& list) {
  return [separator, &list](std::string_view text) {
    for (const std::string_view piece : Split(text, separator)) ReadCell(piece, list.emplace_back());
  };
}

// Like ListOf, but an empty cell is an empty list.
template <class T>
auto OptionalListOf(char separator, std::vector<T>& list) {
  return [separator, &list](std::string_view text) {
    if (!text.empty()) ListOf(separator, list)(text);
  };
}

// Entries separated by '/', each taken apart by `readEntry(text, key, value)`. No key may repeat.
template <class Key, class Value>
auto MapOf(OrderedMap<Key, Value>& map, auto readEntry) {
  return [&map, readEntry](std::string_view text) {
    for (const std::string_view entry : Split(text, '/')) {
      Key key{};
      Value value{};
      readEntry(entry, key, value);
      if (map.Contains(key)) throw DataError(fmt::format("{} is listed twice", key));
      map[key] = std::move(value);
    }
  };
}

// Entries separated by '/', each a key, the separator and a value.
template <class Key, class Value>
auto PairsOf(char separator, OrderedMap<Key, Value>& map) {
  return MapOf(map,
               [separator](std::string_view text, Key& key, Value& value) { ReadPieces(text, separator, key, value); });
}

}  // namespace qv
