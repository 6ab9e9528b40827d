/*
 * Parses numbers and booleans from text, cuts, trims and replaces within it, and reads and writes
 * UTF-8. The number parsers share ParseNumber, and ParseBool trims in the same way. Functions that
 * return views hand back parts of the caller's text, which must outlive them. Counting and cutting
 * by code points both step through TakeCodePoint, so they agree on how malformed bytes are
 * counted.
 */
#include "engine/core/text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace qv {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a '-' but no '+', so one '+' is dropped here. The second test keeps "+-5"
  // from passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A value out of range sets `error`, and "12px" stops before the end. Both give nothing, as does
  // empty text.
  if (error != std::errc{} || stop != end) return std::nullopt;
  // "nan" and "inf" are words for what no stored value means.
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t cut; (cut = text.find(separator)) != text.npos; text.remove_prefix(cut + 1)) {
    pieces.push_back(text.substr(0, cut));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever. The search goes on behind each match, so "aaa" with
  // "aa" turned into "b" gives "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t codePoint = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in `text`, so the next call starts with it and a character
    // after a cut-off sequence is not lost.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) return text.push_back(static_cast<char>(codePoint));
  // U+20AC has 2 trailing bytes: 0xff80 >> 2 ends in 0xe0, which with the top bits, 2, makes 0xe2.
  // Then come 0x82 and 0xac.
  const int trailing = 1 + (codePoint >= 0x800) + (codePoint >= 0x10000);
  text.push_back(static_cast<char>(0xff80 >> trailing | codePoint >> 6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3f)));
}

int CountCodePoints(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCodePoint(text);
  return count;
}

std::string_view FirstCodePoints(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace qv
