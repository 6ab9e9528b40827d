/*
 * Pins down a decimal number type of any size, mostly by comparing its text form with the expected
 * digits. N builds a value through the constructor, which turns unreadable text into 0; Parse, Pow
 * and the integer conversions give back an empty result on failure instead. Values keep at most
 * three decimals, and what lies beyond is cut, not rounded.
 */
#include <gmock/gmock.h>

#include "game/services/utilities/big_data.h"

namespace qv {
namespace {

BigData N(std::string_view text) { return BigData(text); }

// Leading zeros, trailing decimal zeros and the sign of a zero disappear. The cut comes before the
// trimming: 1.20004 becomes 1.200 and then 1.2. A point needs digits on both sides, and a unit
// must follow the number, so ".5", "5." and "k5" all read as 0.
TEST(BigData, ReadsAndNormalizesTexts) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"007", "7"},
      {"-007", "-7"},
      {"000", "0"},
      {"00.5", "0.5"},
      {"1.500", "1.5"},
      {"2.000", "2"},
      {"+0", "0"},
      {"-0", "0"},
      {"-0.000", "0"},
      {"1.23456", "1.234"},
      {"1.20004", "1.2"},
      {"3.7E+2", "370"},
      {"1.5E+3", "1500"},
      {"-2E+2", "-200"},
      {"3.7E-2", "0"},
      {"abc", "0"},
      {".5", "0"},
      {"5.", "0"},
      {"-.5", "0"},
      {"1.2.3", "0"},
      {"1.5k", "1500"},
      {"2M", "2000000"},
      {"3aa", "3000000000000000000"},
      {"5x", "0"},
      {"k5", "0"},
  };
  for (const auto& [text, normal] : cases) EXPECT_EQ(N(text).ToString(), normal) << text;
  EXPECT_TRUE(N("0").IsZero());
  EXPECT_FALSE(N("0").IsPlus());
}

TEST(BigData, ReadsUnitPowersAndRefusesOtherUnits) {
  std::string number, unit;
  // Two-letter units start at 18 and rise by 3 a step, counting like digits in base 26: "az" is 18
  // + 25 * 3 = 93, "ba" follows with 96, and "zz" is 18 + 675 * 3 = 2043.
  const std::pair<std::string_view, int> pairs[] = {{"aa", 18}, {"ab", 21}, {"az", 93}, {"ba", 96}, {"zz", 2043}};
  for (const auto& [letters, power] : pairs) {
    ASSERT_TRUE(BigData::TryParseNumberWithUnit(fmt::format("1{}", letters), number, unit)) << letters;
    // A 1 with that many zeros behind it, so the length is the power plus one.
    EXPECT_EQ(number.size(), static_cast<std::size_t>(power) + 1) << letters;
    EXPECT_EQ(unit, letters);
  }
  EXPECT_FALSE(BigData::IsNumberWithUnit("12"));
  EXPECT_FALSE(BigData::TryParseNumberWithUnit("1abc", number, unit));
  EXPECT_FALSE(BigData::Parse("1.5q"));
  EXPECT_EQ(BigData::Parse("1.5K")->ToString(), "1500");
  BigData plain;
  // Unlike Parse, TryParse takes plain numbers only and refuses a unit.
  EXPECT_FALSE(BigData::TryParse("1.5k", plain));
}

TEST(BigData, ArithmeticIsExactAndCutsToThreeDecimals) {
  struct Case {
    std::string_view a, op, b, result;
  };
  // Cutting goes towards zero, so -1 / 3 is -0.333, and 0.0005 becomes 0. Division by zero gives 0
  // instead of failing. The decimals of a quotient vary: 100 / 3 keeps three, while 1000 / 3 keeps
  // none.
  const Case cases[] = {
      {"0.1", "+", "0.2", "0.3"}, {"0.2", "-", "0.7", "-0.5"}, {"1.5", "*", "1.5", "2.25"}, {"0.001", "*", "0.5", "0"},
      {"1", "/", "3", "0.333"},   {"100", "/", "3", "33.333"}, {"1000", "/", "3", "333"},   {"-1", "/", "3", "-0.333"},
      {"0.5", "/", "0.25", "2"},  {"7", "/", "0", "0"},        {"-2.5", "*", "4", "-10"},   {"12.5", "-", "12.5", "0"},
  };
  for (const auto& [a, op, b, result] : cases) {
    const BigData x = N(a), y = N(b);
    const BigData z = op == "+" ? x + y : op == "-" ? x - y : op == "*" ? x * y : x / y;
    EXPECT_EQ(z.ToString(), result) << a << op << b;
  }
  // The last digit of 10^30 + 1 would be lost in a double and the whole would not fit 64 bits, so
  // this shows that no such step is taken.
  const BigData huge = *BigData::Pow(N("10"), 30) + N("1");
  EXPECT_EQ(huge.ToString(), "1" + std::string(29, '0') + "1");
  EXPECT_FALSE(BigData::Pow(N("2"), -1));
}

TEST(BigData, ComparesNumericallyAndHashesByValue) {
  EXPECT_TRUE(N("-5") < N("3"));
  EXPECT_TRUE(N("-5") < N("-3"));
  EXPECT_TRUE(N("2.5") > N("2.49"));
  EXPECT_FALSE(N("2.5") > N("2.5"));
  EXPECT_TRUE(N("2.50") == N("2.5"));
  EXPECT_TRUE(N("0") < N("0.001"));
  EXPECT_TRUE(N("0") >= N("-0"));
  EXPECT_EQ(N("2.50").GetHashCode(), N("2.5").GetHashCode());
  EXPECT_EQ(BigData::Clamp(N("15"), N("0"), N("10")).ToString(), "10");
  // The step is held to 1: without that, 2 would lead past the end, to 30.
  EXPECT_EQ(BigData::Lerp(N("10"), N("20"), 2).ToString(), "20");
  EXPECT_THAT(BigData::InverseLerp(N("0"), N("10"), N("2.5")), testing::Optional(0.25f));
}

// Decimals are dropped towards zero, so -12.9 gives -12, and a value out of range gives an empty
// result, never a wrapped one. The lowest int64 is tried because its digits without the sign do
// not fit an int64.
TEST(BigData, ConvertsWithinRangesAndCutsDecimalsOfIntegers) {
  EXPECT_EQ(N("12.5").ToInt(), 12);
  EXPECT_EQ(N("-12.9").ToInt(), -12);
  EXPECT_FALSE(N("40000").ToInt16());
  EXPECT_EQ(N("1000000000000").ToLong(), 1'000'000'000'000);
  EXPECT_EQ(N("-9223372036854775808").ToInt64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(N("9223372036854775808").ToInt64());
  EXPECT_FALSE(N("2147483648").ToInt());
  EXPECT_FLOAT_EQ(N("0.25").ToFloat().value(), 0.25f);
  // The largest float is about 3.4 * 10^38, so 10^39 has none.
  EXPECT_FALSE((*BigData::Pow(N("10"), 39)).ToFloat());
  EXPECT_EQ(BigData(1500.0).ToString(), "1500");
}

TEST(BigData, ShiftsKeepTheirSign) {
  EXPECT_EQ(BigData::GetPower("1.5", 3), "1500");
  EXPECT_EQ(BigData::GetPower("-5", -2), "-0.05");
  // A shift of text is not held to three decimals: five are kept here.
  EXPECT_EQ(BigData::GetPower("123", -5), "0.00123");
  EXPECT_EQ(BigData::GetPower("0", 4), "0");
  EXPECT_FALSE(BigData::GetPower("x", 1));
  // A value's own shift runs the other way for negatives.
  EXPECT_EQ(N("-5").GetPower(2), "-0.05");
}

TEST(BigData, ShowsTheUnitOfItsLargestGroup) {
  // The shown decimals are cut as well, so 123456 gives 123.45k and not 123.46k. 99999.9 gets
  // neither a unit nor decimals.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1234567.891", "1.23m"}, {"1000000", "1m"},    {"123456", "123.45k"},
      {"99999.9", "99999"},     {"-250000", "-250k"}, {"1000000000000000000", "1aa"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(N(value).GetBigDataWithUnit(2, true), shown) << value;
  EXPECT_EQ(N("1" + std::string(21, '0')).GetCurrentMaxUnit(), "ab");
  // 10^2043 is "zz", so the next group of three digits moves on to three letters.
  EXPECT_EQ(N("1" + std::string(2046, '0')).GetCurrentMaxUnit(), "baa");
  // The flag decides whether trailing zeros go: the same value reads "1m" with true and "1.00m"
  // with false.
  EXPECT_EQ(N("1000000").GetBigDataWithUnit(2, false), "1.00m");
}

TEST(BigData, ToStringWithDecimalsCutsTheValueItself) {
  BigData value = N("1.234");
  // Asking for one decimal changes the stored value, so the later calls see 1.2. Zero decimals
  // asks for no cut at all.
  EXPECT_EQ(value.ToString(1), "1.2");
  EXPECT_EQ(value.ToString(), "1.2");
  EXPECT_EQ(value.ToString(0), "1.2");
  EXPECT_TRUE(value.SetNumberValue("2k"));
  EXPECT_EQ(value.ToString(), "2000");
  // A text that is refused leaves the old value in place.
  EXPECT_FALSE(value.SetNumberValue("nope"));
  EXPECT_EQ(value.ToString(), "2000");
}

}  // namespace
}  // namespace qv
