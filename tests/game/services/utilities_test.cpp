/*
 * Checks small helpers that need no running game: weighted draws, layer numbers, number and
 * version text, colours and binary reading. Much of it pins down the answers to empty, malformed
 * or out-of-range input, which callers can rely on instead of checking first.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "game/services/utilities/binary_reader_extension.h"
#include "game/services/utilities/color_tool.h"
#include "game/services/utilities/constant.h"
#include "game/services/utilities/extend_tool.h"
#include "game/services/utilities/random_tool.h"

namespace qv {
namespace {

TEST(WeightedDraws, FollowTheWeightsAndSkipZeros) {
  Random::Seed(1);
  std::array<int, 3> counts{};
  // Weights 1 and 3 give index 0 a quarter of the draws, 1000 of 4000. The margin of 100 is more
  // than three standard deviations, and the fixed seed makes the run repeatable.
  for (int i = 0; i < 4000; ++i) ++counts.at(RandomTool::GetRandomIndexByWeight(std::array{1.f, 0.f, 3.f}).value());
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);
  // Weights that are all zero still yield the first index; an empty list yields none.
  EXPECT_EQ(RandomTool::GetRandomIndexByWeight(std::array{0.f, 0.f}), 0);
  EXPECT_FALSE(RandomTool::GetRandomIndexByWeight({}));
}

TEST(WeightedDraws, ProbabilitiesMustAddUpToOneAndCountFromOne) {
  std::vector<float> tooMuch{0.5f, 0.6f};
  std::vector<float> whole{0.5f, 0.25f, 0.25f};
  // The sum is 1.1, so no draw is made.
  EXPECT_FALSE(RandomNumberBase::GetRandomFromList(tooMuch));
  EXPECT_THAT(RandomNumberBase::GetRandomFromList(whole), testing::Optional(testing::AnyOf(1, 2, 3)));
  // The draw sorts the caller's own list in ascending order. Code that needs the original order
  // must pass a copy.
  EXPECT_THAT(whole, testing::ElementsAre(0.25f, 0.25f, 0.5f));
  EXPECT_FALSE(RandomValue::FromProbabilities({}).GetSectionRandomIndex());
}

// Each probability is a range that starts where the last ended, and a lone one is followed by its complement.
TEST(WeightedDraws, ProbabilitiesLieEndToEndAsRangesAndTheirBoundaries) {
  using Range = RandomRangeData<float>;
  const auto ranges = [](const RandomValue& sections) {
    std::vector<std::pair<float, float>> pairs;
    for (const Range& range : sections.Data) pairs.emplace_back(range.StartValue, range.EndValue);
    return pairs;
  };
  using testing::ElementsAre;
  using testing::Pair;
  const RandomValue three = RandomValue::FromProbabilities(std::array{0.25f, 0.25f, 0.5f});
  EXPECT_THAT(ranges(three), ElementsAre(Pair(0, 0.25f), Pair(0.25f, 0.5f), Pair(0.5f, 1)));
  // Neighbouring ranges share a boundary, and it is listed once: three ranges have four
  // boundaries.
  EXPECT_THAT(three.ValueList, ElementsAre(0, 0.25f, 0.5f, 1));
  const RandomValue lone = RandomValue::FromProbabilities(std::array{0.3f});
  EXPECT_THAT(ranges(lone), ElementsAre(Pair(0, 0.3f), Pair(0.3f, 1)));
  EXPECT_THAT(lone.ValueList, ElementsAre(0, 0.3f, 1));
  EXPECT_THAT(RandomValue::FromProbabilities({}).Data, testing::IsEmpty());
}

TEST(Utilities, TheLayerNumbersAreTheEnginesForTheirNames) {
  using namespace Constant::Layer;
  EXPECT_EQ(DefaultLayerId(), LayerId());
  EXPECT_EQ(UILayerId(), LayerId("UI"));
  // Goes from number to name, so a layer number that belonged to another name would show.
  EXPECT_EQ(TargetableObjectLayerId().Name(), TargetableObjectLayerName);
}

TEST(Utilities, DigitsAreGroupedBehindTheSign) {
  // The sign is not counted as a digit, so -123 gets no comma after its minus.
  const std::pair<int, const char*> cases[] = {{999, "999"}, {1000, "1,000"}, {-123, "-123"}, {-1234567, "-1,234,567"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ExtendTool::GetSplitIntNumber(number), text);
}

TEST(Utilities, VersionsCompareByNumber) {
  using enum ApplicationVersionStatusType;
  // The argument is compared with the game's own version part by part as numbers, so 1.00.0 counts
  // as the same version. A later one asks for an update and an earlier one is overstepped.
  // Anything without three numeric parts has no answer.
  const std::pair<const char*, ApplicationVersionStatusType> cases[] = {{"1.00.0", VersionIsUpdated},
                                                                        {"1.0.10", VersionNeedUpdate},
                                                                        {"0.9.9", VersionOverStep},
                                                                        {"1.2", Null},
                                                                        {"1.x.0", Null}};
  for (const auto& [version, status] : cases)
    EXPECT_EQ(ExtendTool::CheckApplicationVersion(version), status) << version;
}

TEST(Utilities, BadInputHasADefinedAnswer) {
  EXPECT_EQ(ColorTool::GetColor("#6CFFD1"), Color::Rgb(0x6cffd1));
  EXPECT_EQ(ColorTool::GetColor("6CFFZZ"), kWhite);
  // Taking whole steps of 3 from -7 leaves -1, so the rest keeps the sign of the number. A step of
  // 0 gives the number back unchanged.
  EXPECT_EQ(ExtendTool::GetStepValue(-7, 3), -1);
  EXPECT_EQ(ExtendTool::GetStepValue(7, 0), 7);

  // The length is given because the text contains zero bytes, at the first of which a plain C
  // string would end.
  std::string_view bytes("\0\0\x80\x3f\0\0\0\xc0\1", 9);
  EXPECT_EQ(BinaryReaderExtension::ReadVector2(bytes), Vec2(1, -2));
  // Reading the vector moved the view on by eight of its nine bytes. The one left is too short for
  // a colour, which throws instead of reading past the end.
  EXPECT_THROW(BinaryReaderExtension::ReadColor32(bytes), DataError);
}

}  // namespace
}  // namespace qv
