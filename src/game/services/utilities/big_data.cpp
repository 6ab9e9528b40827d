/*
 * Does decimal arithmetic of unlimited size on numbers kept as text. Input passes through Read or
 * a setter, which recognise the notation and store the result of Normalized, so equal values have
 * equal text and both comparison and hashing can use the text directly. Arithmetic turns both
 * operands into big integers at a common scale with Scaled, computes there, and returns through
 * Unscaled, which cuts the result to three decimals again. The unit functions group the integer
 * digits in threes to choose a suffix.
 */
#include "game/services/utilities/big_data.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "fmt/format.h"

namespace qv {
namespace {

using Integer = boost::multiprecision::cpp_int;

// The power of ten of "aa", the group after "t" (15). It must agree with the list of single units
// in GetCurrentMaxUnit, or texts written there would be read back with another size.
constexpr int kFirstPairPower = 18;

bool IsDigit(char c) { return c >= BigData::MinChar && c <= BigData::MaxChar; }

// The text of a valid number with its sign dropped, its zeros trimmed and its decimals cut to the precision.
std::string Normalized(std::string_view text) {
  // Expects text that IsNumber accepts. For example, "-007.2509" becomes "-7.25": the whole part
  // loses its zeros, the decimals are cut to "250" and then trimmed to "25".
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find(BigData::Symbol);
  std::string_view whole = text.substr(0, point);
  std::string_view decimals = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // The cut comes before the trimming of zeros, since it can expose new ones: 1.2001 is cut to
  // 1.200 and must end as 1.2.
  decimals = decimals.substr(0, BigData::DecimalPrecision);
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
  std::string result(whole);
  if (!decimals.empty()) result += fmt::format("{}{}", BigData::Symbol, decimals);
  // A value that was cut down to nothing drops its sign, so -0.0004 is stored as "0". IsZero and
  // equality compare text and would miss a "-0".
  if (result == "0") return result;
  return negative ? "-" + result : result;
}

// The magnitude times 10 to the `decimals`, which is at least the value's own count of decimals.
Integer Scaled(const std::string& text, int decimals) {
  // Collects the digits without sign and point and counts those after the point. "-1.5" at 3
  // decimals gives "15", then "1500" with two zeros added, then -1500.
  std::string digits;
  int own = 0;
  bool seenPoint = false;
  for (const char c : text) {
    if (c == BigData::Symbol) {
      seenPoint = true;
    } else if (IsDigit(c)) {
      digits += c;
      own += seenPoint ? 1 : 0;
    }
  }
  // With fewer decimals asked for than the text has, no zeros would be added and the result would
  // be at the wrong scale. Callers therefore pass the larger count of both operands.
  digits.append(static_cast<std::size_t>(std::max(0, decimals - own)), '0');
  // A leading zero would make the text octal.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  Integer magnitude(digits);
  return text.starts_with('-') ? Integer(-magnitude) : magnitude;
}

// An integer read as a number with that many decimals.
BigData Unscaled(const Integer& value, int decimals) {
  // The constructor normalizes once more, which cuts any decimals past the third toward zero.
  return BigData(BigData::GetPower(value.str(), -decimals).value_or("0"));
}

// The integer case needs its own answer because GetDecimal returns "0" for a number without a
// point, whose length would count as 1.
int Decimals(const BigData& value) { return value.IsInteger() ? 0 : value.GetDecimalLength(); }

// Writes the index in base 26 with 'a' as zero, padded to two letters: 0 gives "aa", 25 gives "az"
// and 26 gives "ba". The last letter is found first, so each further one goes in front.
std::string UnitOfPower(int pairIndex) {
  std::string letters;
  do {
    letters.insert(letters.begin(), static_cast<char>('a' + pairIndex % 26));
    pairIndex /= 26;
  } while (pairIndex > 0);
  if (letters.size() < 2) letters.insert(letters.begin(), 'a');
  return letters;
}

// Gives the power of ten of a unit in lower case. "m" is at position 1 and gives 6; "ab" gives 18
// + 3 * 1 = 21. Units of other lengths and unknown single letters give nothing.
std::optional<int> PowerOfUnit(std::string_view unit) {
  static constexpr std::string_view kSingle = "kmgbt";
  if (unit.size() == 1) {
    const std::size_t at = kSingle.find(unit.front());
    return at == std::string_view::npos ? std::nullopt : std::optional(3 * (static_cast<int>(at) + 1));
  }
  if (unit.size() != 2) return std::nullopt;
  return kFirstPairPower + 3 * (26 * (unit[0] - 'a') + (unit[1] - 'a'));
}

// Compares as BigData, before any conversion, so a value beyond 64 bits can be tested without
// overflow.
template <class T>
bool Within(const BigData& value) {
  return value >= BigData(std::int64_t{std::numeric_limits<T>::min()}) &&
         value <= BigData(std::int64_t{std::numeric_limits<T>::max()});
}

template <class T>
bool WithinFloat(const BigData& value) {
  // The ".0f" format writes the limit as plain digits with no exponent, so the comparison uses its
  // full value.
  const BigData largest(fmt::format("{:.0f}", std::numeric_limits<T>::max()));
  return value <= largest && value >= BigData::Zero() - largest;
}

template <class T>
std::optional<T> ToFloating(const BigData& value) {
  // The range is tested first because from_chars leaves its target unchanged when a number does
  // not fit, and that would look like a real 0.
  if (!WithinFloat<T>(value)) return std::nullopt;
  const std::string& text = value.NumberValue();
  T number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

template <class T>
std::optional<T> ToInteger(const BigData& value) {
  if (!Within<T>(value)) return std::nullopt;
  // GetIntegerNumber drops the sign, so it is put back before parsing. Leaving out the decimals is
  // what cuts toward zero: -12.5 is parsed as "-12".
  const std::string whole = (value.ToString().starts_with('-') ? "-" : "") + value.GetIntegerNumber();
  std::int64_t integer = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), integer);
  return static_cast<T>(integer);
}

// Large values come out in exponent form, and IsScientificNotation looks for a capital E. Tiny
// ones such as 1E-05 match no notation and are read as 0, which suits three decimals.
std::string FloatText(double value) {
  std::string text = fmt::format("{}", value);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

}  // namespace

BigData::BigData(int value) : m_numberValue(std::to_string(value)) {}
BigData::BigData(std::int64_t value) : m_numberValue(std::to_string(value)) {}
BigData::BigData(float value) { Read(FloatText(value)); }
BigData::BigData(double value) { Read(FloatText(value)); }
BigData::BigData(std::string_view text) { Read(text); }

// Tries the notations in turn and falls back to 0. The plain form goes first because
// TryParseNumberWithUnit accepts it too, with an empty unit.
void BigData::Read(std::string_view text) {
  std::string number, unit;
  if (IsNumber(text)) {
    m_numberValue = Normalized(text);
  } else if (IsNumberWithUnit(text) && TryParseNumberWithUnit(text, number, unit)) {
    m_numberValue = Normalized(number);
  } else if (IsScientificNotation(text)) {
    // Splits at the plus sign: "1.5E+3" gives the mantissa "1.5" and the power 3, hence "1500".
    const std::size_t plus = text.find('+');
    std::string mantissa(text.substr(0, plus));
    std::erase(mantissa, 'E');
    int power = 0;
    std::from_chars(text.data() + plus + 1, text.data() + text.size(), power);
    m_numberValue = Normalized(GetPower(mantissa, power).value_or("0"));
  } else {
    m_numberValue = "0";
  }
}

void BigData::SetNumberValueText(std::string_view text) {
  if (IsNumber(text)) m_numberValue = Normalized(text);
}

// On failure the old value stays, unlike in Read, which resets it to 0. Scientific notation is
// refused here.
bool BigData::SetNumberValue(std::string_view text) {
  std::string number, unit;
  if (!TryParseNumberWithUnit(text, number, unit)) return false;
  m_numberValue = Normalized(number);
  return true;
}

std::optional<BigData> BigData::Parse(std::string_view text) {
  BigData value;
  if (!value.SetNumberValue(text)) return std::nullopt;
  return value;
}

// A refused text leaves the output value untouched.
bool BigData::TryParse(std::string_view text, BigData& value) {
  if (!IsNumber(text)) return false;
  value = BigData(text);
  return true;
}

// Allows one leading sign, and needs a digit on both sides of a point. "+007" and "0.5" pass; "",
// "-", ".5", "5." and "1.2.3" do not.
bool BigData::IsNumber(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  if (text.empty() || text.front() == Symbol || text.back() == Symbol) return false;
  bool seenPoint = false;
  for (const char c : text) {
    if (c == Symbol) {
      if (std::exchange(seenPoint, true)) return false;
    } else if (!IsDigit(c)) {
      return false;
    }
  }
  return true;
}

bool BigData::IsNumberWithUnit(std::string_view text) {
  std::string number, unit;
  return TryParseNumberWithUnit(text, number, unit) && !unit.empty();
}

// Needs a capital E directly joined to a plus, with a plain number before it.
bool BigData::IsScientificNotation(std::string_view text) {
  if (text.find("E+") == std::string_view::npos) return false;
  const std::size_t plus = text.find('+');
  const std::string_view first = text.substr(0, plus);
  const std::string_view second = text.substr(plus + 1);
  if (second.find('+') != std::string_view::npos || first.find('E') == std::string_view::npos) return false;
  std::string mantissa(first);
  std::erase(mantissa, 'E');
  int power = -1;
  const auto [end, error] = std::from_chars(second.data(), second.data() + second.size(), power);
  // The exponent must be used up to its last character, so "1E+3x" fails. from_chars accepts a
  // minus sign, so "1E+-3" is caught by the test for a negative power.
  return IsNumber(mantissa) && error == std::errc() && end == second.data() + second.size() && power >= 0;
}

// Works on a lower-case copy, so "1.5K" and "1.5k" both give "1500" and the unit "k". The outputs
// are written just before a successful return and keep their contents on failure.
bool BigData::TryParseNumberWithUnit(std::string_view data, std::string& number, std::string& unit) {
  std::string text(data);
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (text.empty()) return false;
  if (IsNumber(text)) {
    number = text;
    unit.clear();
    return true;
  }
  const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
  const std::size_t first = static_cast<std::size_t>(std::ranges::find_if(text, isLetter) - text.begin());
  // From the first letter on there must be nothing but letters, so "1k5" is refused.
  if (first == text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), isLetter)) {
    return false;
  }
  const std::string letters = text.substr(first);
  const std::string plain = text.substr(0, first);
  const std::optional<int> power = PowerOfUnit(letters);
  if (!power || !IsNumber(plain)) return false;
  number = GetPower(plain, *power).value_or("0");
  unit = letters;
  return true;
}

std::optional<std::string> BigData::GetNumberAndRemoveNone(std::string_view text) {
  if (!IsNumber(text)) return std::nullopt;
  return Normalized(text);
}

// Moves the decimal point within the digits instead of calculating, so the size of the number is
// not limited by a numeric type.
std::optional<std::string> BigData::GetPower(std::string_view value, int power) {
  if (!IsNumber(value)) return std::nullopt;
  const std::string normal = Normalized(value);
  if (normal == "0") return normal;
  const bool negative = normal.starts_with('-');
  const std::string_view magnitude = std::string_view(normal).substr(negative ? 1 : 0);
  const std::size_t point = magnitude.find(Symbol);
  std::string digits(magnitude.substr(0, point));
  int pointAt = static_cast<int>(digits.size());
  if (point != std::string_view::npos) digits += magnitude.substr(point + 1);
  // "12.5" with power -3 has the digits "125" and its point at 2, which moves to -1. Two zeros go
  // in front, the point is set to 1, and the result is "0.0125".
  pointAt += power;
  if (pointAt <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
    pointAt = 1;
  }
  // A point past the last digit needs zeros to fill the gap: "1.5" with power 3 becomes "1500".
  if (pointAt > static_cast<int>(digits.size())) digits.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  std::string shifted = digits.substr(0, static_cast<std::size_t>(pointAt));
  if (pointAt < static_cast<int>(digits.size())) shifted += Symbol + digits.substr(static_cast<std::size_t>(pointAt));
  // Shifting left may leave more decimals than a value keeps; the text keeps them all.
  bool hasPoint = shifted.find(Symbol) != std::string::npos;
  std::size_t lead = 0;
  while (lead + 1 < shifted.size() && shifted[lead] == '0' && shifted[lead + 1] != Symbol) ++lead;
  shifted.erase(0, lead);
  // Trailing zeros may go only when there is a point; otherwise "1500" would shrink to "15".
  if (hasPoint) {
    while (shifted.back() == '0') shifted.pop_back();
    if (shifted.back() == Symbol) shifted.pop_back();
  }
  if (shifted == "0") return shifted;
  return negative ? "-" + shifted : shifted;
}

std::string BigData::GetPower(int power) const {
  return GetPower(m_numberValue, IsNegative() ? -power : power).value_or("0");
}

// Returns the digits before the point without the sign, so their count gives the size of the
// number.
std::string BigData::GetIntegerNumber() const {
  const std::string_view magnitude = std::string_view(m_numberValue).substr(IsNegative() ? 1 : 0);
  return std::string(magnitude.substr(0, magnitude.find(Symbol)));
}

std::string BigData::GetDecimal() const {
  const std::size_t point = m_numberValue.find(Symbol);
  return point == std::string::npos ? "0" : m_numberValue.substr(point + 1);
}

// 1.5 + 0.25 uses two decimals: 150 + 25 = 175, which is read back as 1.75.
BigData operator+(const BigData& a, const BigData& b) {
  const int d = std::max(Decimals(a), Decimals(b));
  return Unscaled(Scaled(a.m_numberValue, d) + Scaled(b.m_numberValue, d), d);
}

BigData operator-(const BigData& a, const BigData& b) {
  const int d = std::max(Decimals(a), Decimals(b));
  return Unscaled(Scaled(a.m_numberValue, d) - Scaled(b.m_numberValue, d), d);
}

BigData operator*(const BigData& a, const BigData& b) {
  if (a.IsZero() || b.IsZero()) return {};
  const int d = std::max(Decimals(a), Decimals(b));
  // Both factors carry the scale, so the product carries it twice: 1.5 * 0.25 is 150 * 25 = 3750
  // at four decimals, or 0.375.
  return Unscaled(Scaled(a.m_numberValue, d) * Scaled(b.m_numberValue, d), 2 * d);
}

BigData operator/(const BigData& a, const BigData& b) {
  if (a.IsZero() || b.IsZero()) return {};
  // Scaling both sides alike leaves the quotient unchanged, so the integer division needs no
  // correction for it.
  const int d = std::max(Decimals(a), Decimals(b));
  const Integer dividend = abs(Scaled(a.m_numberValue, d));
  const Integer divisor = abs(Scaled(b.m_numberValue, d));
  const bool negative = a.IsNegative() != b.IsNegative();
  const auto sign = [negative](const Integer& value) { return negative ? Integer(-value) : value; };
  const auto digitsOf = [](const Integer& value) { return static_cast<int>(value.str().size()); };
  // Multiplying by 1000 first yields three decimals: 100 / 3 gives 33.333. Once the dividend has
  // at least three digits more than the divisor, the quotient is whole: 1000 / 3 gives 333.
  if (digitsOf(dividend) - digitsOf(divisor) < BigData::DecimalPrecision) {
    return Unscaled(sign(dividend * 1000 / divisor), BigData::DecimalPrecision);
  }
  return Unscaled(sign(dividend / divisor), 0);
}

bool operator>(const BigData& a, const BigData& b) {
  // If just one side is above zero, that decides it without building big integers.
  if (a.IsPlus() != b.IsPlus()) return a.IsPlus();
  if (a == b) return false;
  const int d = std::max(Decimals(a), Decimals(b));
  return Scaled(a.m_numberValue, d) > Scaled(b.m_numberValue, d);
}

bool operator<(const BigData& a, const BigData& b) { return !(a == b) && !(a > b); }

std::size_t BigData::GetHashCode() const { return std::hash<std::string>{}(m_numberValue); }

// The percent becomes a BigData with three decimals, so a share below 0.001 gives the start value.
BigData BigData::Lerp(const BigData& start, const BigData& end, float percent) {
  return start + (end - start) * BigData(std::clamp(percent, 0.0f, 1.0f));
}

// Not clamped: a value outside the two ends gives a share below 0 or above 1. Equal ends make the
// divisor zero and give 0.
std::optional<float> BigData::InverseLerp(const BigData& a, const BigData& b, const BigData& value) {
  const BigData share = (value - a) / (b - a);
  return share.ToFloat();
}

BigData BigData::Clamp(const BigData& value, const BigData& min, const BigData& max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}

std::optional<BigData> BigData::Pow(const BigData& value, int power) {
  if (power < 0) return std::nullopt;
  BigData result(1);
  // Each product is cut to three decimals before the next one, so the cuts add up: 1.1 to the 4th
  // gives 1.464, not 1.4641. A power of 0 gives 1.
  for (int i = 0; i < power; ++i) result = result * value;
  return result;
}

bool BigData::IsFloat() const { return WithinFloat<float>(*this); }
bool BigData::IsDouble() const { return WithinFloat<double>(*this); }
bool BigData::IsInt32() const { return Within<std::int32_t>(*this); }
bool BigData::IsInt16() const { return Within<std::int16_t>(*this); }
bool BigData::IsInt64() const { return Within<std::int64_t>(*this); }

std::optional<float> BigData::ToFloat() const { return ToFloating<float>(*this); }
std::optional<double> BigData::ToDouble() const { return ToFloating<double>(*this); }

std::optional<std::int16_t> BigData::ToInt16() const { return ToInteger<std::int16_t>(*this); }
std::optional<int> BigData::ToInt32() const { return ToInteger<std::int32_t>(*this); }
std::optional<std::int64_t> BigData::ToInt64() const { return ToInteger<std::int64_t>(*this); }

std::string BigData::GetCurrentMaxUnit() const {
  static constexpr std::string_view kSingle[] = {"", "k", "m", "g", "b", "t"};
  // 1234567 has seven digits, so the group is 6 / 3 = 2 and the unit "m". Nineteen digits give
  // group 6, the first one past the list, which becomes "aa".
  const int group = (GetIntegerNumberLength() - 1) / 3;
  if (group < static_cast<int>(std::size(kSingle))) return std::string(kSingle[group]);
  return UnitOfPower(group - static_cast<int>(std::size(kSingle)));
}

std::string BigData::GetCurrentMaxUnitNumber(int decimal_length) const {
  const std::string whole = GetIntegerNumber();
  const int n = static_cast<int>(whole.size());
  std::string text;
  if (n <= 3) {
    text = whole;
    if (decimal_length > 0 && !IsInteger()) text += Symbol + GetDecimal().substr(0, decimal_length);
  } else {
    // The leading group has one to three digits. For 1234567 it is "1", and the rest "234567"
    // supplies the decimals, so two of them give "1.23". They are cut, not rounded.
    const int lead = n % 3 == 0 ? 3 : n % 3;
    text = whole.substr(0, lead);
    const std::string rest = whole.substr(lead) + (IsInteger() ? "" : GetDecimal());
    if (decimal_length > 0) text += Symbol + rest.substr(0, decimal_length);
  }
  return IsNegative() ? "-" + text : text;
}

std::string BigData::GetBigDataWithUnit(int decimal_length, bool ifZeroIgnore, bool) const {
  if (!Valid()) return {};
  // Up to five integer digits are shown in full, without unit or decimals; 123456 is the first
  // size to become "123.45k".
  if (GetIntegerNumberLength() < 6) return (IsNegative() ? "-" : "") + GetIntegerNumber();
  std::string text = GetCurrentMaxUnitNumber(decimal_length);
  // The test for a point protects whole numbers, whose zeros count: "1.50" becomes "1.5", but
  // "100" stays.
  if (ifZeroIgnore && text.find(Symbol) != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == Symbol) text.pop_back();
  }
  return text + GetCurrentMaxUnit();
}

const std::string& BigData::ToString(int decimal_length) {
  if (decimal_length <= 0) return m_numberValue;
  const std::size_t point = m_numberValue.find(Symbol);
  if (point != std::string::npos) {
    // Normalizing after the cut removes zeros it exposes: 12.505 cut to two decimals is stored as
    // "12.5".
    m_numberValue = Normalized(m_numberValue.substr(0, point + 1 + static_cast<std::size_t>(decimal_length)));
  }
  return m_numberValue;
}

}  // namespace qv
