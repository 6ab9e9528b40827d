// A signed decimal of any size, kept as normalized text with at most three decimals, for counters that outgrow
// 64-bit integers. It reads plain ("-12.5"), scientific ("1.5E+3") and unit texts ("1.5k", "3aa"), and shows itself
// with the unit of its largest group of thousands ("1.23m").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class BigData {
 public:
  static constexpr int DecimalPrecision = 3;
  static constexpr char MinChar = '0';
  static constexpr char MaxChar = '9';
  static constexpr char Symbol = '.';

  BigData() = default;
  BigData(int value);
  BigData(std::int64_t value);
  BigData(float value);
  BigData(double value);
  // A text that cannot be read leaves 0.
  explicit BigData(std::string_view text);
  static BigData Zero() { return {}; }

  const std::string& NumberValue() const { return m_numberValue; }
  // Ignores anything but a plain number.
  void SetNumberValueText(std::string_view text);
  // Takes a plain number or a unit text.
  bool SetNumberValue(std::string_view text);

  static std::optional<BigData> Parse(std::string_view text);
  // Plain numbers only.
  static bool TryParse(std::string_view text, BigData& value);

  static bool IsNumber(std::string_view text);
  static bool IsNumberWithUnit(std::string_view text);
  static bool IsScientificNotation(std::string_view text);
  // `number` is the plain number that the text stands for, `unit` its letters ("" for a plain number).
  static bool TryParseNumberWithUnit(std::string_view data, std::string& number, std::string& unit);
  static std::optional<std::string> GetNumberAndRemoveNone(std::string_view text);
  // Times 10 to the power, as normalized text; nothing for a non-number.
  static std::optional<std::string> GetPower(std::string_view value, int power);
  // The same for this value, except that a negative value shifts the other way.
  std::string GetPower(int power) const;

  std::string GetIntegerNumber() const;
  int GetIntegerNumberLength() const { return static_cast<int>(GetIntegerNumber().size()); }
  std::string GetDecimal() const;
  int GetDecimalLength() const { return static_cast<int>(GetDecimal().size()); }

  bool Valid() const { return IsNumber(m_numberValue); }
  bool IsPlus() const { return Valid() && !IsNegative() && !IsZero(); }
  bool IsInteger() const { return Valid() && m_numberValue.find(Symbol) == std::string::npos; }
  bool IsZero() const { return m_numberValue == "0"; }

  friend BigData operator+(const BigData& a, const BigData& b);
  friend BigData operator-(const BigData& a, const BigData& b);
  friend BigData operator*(const BigData& a, const BigData& b);
  // A zero divisor gives 0. Quotients keep three decimals only while they are small beside the dividend.
  friend BigData operator/(const BigData& a, const BigData& b);
  friend bool operator>(const BigData& a, const BigData& b);
  friend bool operator<(const BigData& a, const BigData& b);
  friend bool operator>=(const BigData& a, const BigData& b) { return a == b || a > b; }
  friend bool operator<=(const BigData& a, const BigData& b) { return a == b || a < b; }
  friend bool operator==(const BigData& a, const BigData& b) { return a.m_numberValue == b.m_numberValue; }
  bool Equals(const BigData& other) const { return *this == other; }
  // Equal values hash alike.
  std::size_t GetHashCode() const;

  static bool IsValid(const BigData& value) { return value.Valid(); }
  static BigData Lerp(const BigData& start, const BigData& end, float percent);
  static std::optional<float> InverseLerp(const BigData& a, const BigData& b, const BigData& value);
  static BigData Clamp(const BigData& value, const BigData& min, const BigData& max);
  // Nothing for a negative power.
  static std::optional<BigData> Pow(const BigData& value, int power);

  bool IsFloat() const;
  bool IsDouble() const;
  bool IsInt() const { return IsInt32(); }
  bool IsInt32() const;
  bool IsInt16() const;
  bool IsInt64() const;
  bool IsLong() const { return IsInt64(); }
  std::optional<float> ToFloat() const;
  std::optional<double> ToDouble() const;
  // Integers cut the decimals toward zero: 12.5 gives 12.
  std::optional<int> ToInt() const { return ToInt32(); }
  std::optional<std::int16_t> ToInt16() const;
  std::optional<int> ToInt32() const;
  std::optional<std::int64_t> ToInt64() const;
  std::optional<std::int64_t> ToLong() const { return ToInt64(); }

  std::string GetCurrentMaxUnit() const;
  std::string GetCurrentMaxUnitNumber(int decimal_length) const;
  // `keepInterger` changes nothing; it is there for callers that pass it.
  std::string GetBigDataWithUnit(int decimal_length, bool ifZeroIgnore, bool keepInterger = false) const;

  const std::string& ToString() const { return m_numberValue; }
  // Cuts this value to that many decimals and answers its text. A cut to no decimals is refused.
  const std::string& ToString(int decimal_length);

 private:
  bool IsNegative() const { return m_numberValue.starts_with('-'); }
  void Read(std::string_view text);

  std::string m_numberValue = "0";
};

}  // namespace qv
