/*
 * Turns weights or probabilities into stretches of a line and draws a point on it; the stretch
 * that holds the point is the answer. Each kind of draw ends in GetRandomIndexByInterval: weights
 * become running sums first, and a RandomValue brings its ready ValueList. The drawing functions
 * of RandomNumberBase check a list of probabilities, sort it in the caller's own vector, build a
 * RandomValue from it and draw once.
 */
#include "game/services/utilities/random_tool.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace qv {

std::optional<int> RandomTool::GetRandomIndexByWeight(std::span<const float> weights) {
  std::vector<float> boundaries(weights.size());
  // Weights 1, 0 and 3 become the boundaries 1, 1 and 4, so a draw of 2.5 falls to index 2.
  std::partial_sum(weights.begin(), weights.end(), boundaries.begin());
  return GetRandomIndexByInterval(boundaries);
}

std::optional<int> RandomTool::GetRandomIndexByInterval(std::span<const float> boundaries) {
  if (boundaries.empty()) return std::nullopt;
  const float draw = Random::Range(0.f, boundaries.back());
  RandomRangeData<float> range;
  for (int index = 0; index < std::ssize(boundaries); ++index) {
    // The old end becomes the new start; the value-initialised range makes the first start 0.
    range = {range.EndValue, boundaries[index]};
    if (range.Holds(draw)) return index;
  }
  return std::nullopt;
}

RandomValue RandomValue::FromProbabilities(std::span<const float> probabilities) {
  RandomValue sections;
  for (const float probability : probabilities) {
    const float start = sections.Data.empty() ? 0 : sections.Data.back().EndValue;
    sections.Data.push_back({start, start + probability});
  }
  // A lone 0.3 becomes the ranges 0 to 0.3 and 0.3 to 1, which gives the ValueList 0, 0.3, 1.
  if (sections.Data.size() == 1) sections.Data.push_back({sections.Data[0].EndValue, 1});
  if (sections.Data.empty()) return sections;
  sections.ValueList.push_back(sections.Data[0].StartValue);
  for (const RandomRangeData<float>& range : sections.Data) sections.ValueList.push_back(range.EndValue);
  return sections;
}

namespace RandomNumberBase {
namespace {

std::span<float> Sorted(std::span<float> values, int (*compare)(float, float)) {
  // A value goes first when compare ranks the other one after it. Equal values answer false both
  // ways, as the sort requires.
  std::ranges::sort(values, [compare](float a, float b) { return compare(b, a) > 0; });
  return values;
}

void SortList(std::vector<float>& values, int (*compare)(float, float)) {
  if (values.empty()) Log::Error("the list values is empty !");
  Sorted(values, compare);
}

std::optional<RandomValue> SortedSections(std::vector<float>& probabilities) {
  const bool allPositive = std::ranges::all_of(probabilities, [](float probability) { return probability > 0; });
  // The sum is taken in the given order, before sorting. An empty list adds up to 0 and is refused
  // here, so it does not reach the error line of SortList.
  if (!allPositive || std::accumulate(probabilities.begin(), probabilities.end(), 0.f) != 1) return std::nullopt;
  SortListFromSmallToBig(probabilities);
  return RandomValue::FromProbabilities(probabilities);
}

}  // namespace

int CompareFromSmallToBig(float a, float b) { return (a > b) - (a < b); }
int CompareFromBigToSmall(float a, float b) { return CompareFromSmallToBig(b, a); }
std::span<float> SeqencFromSmallToBig(std::span<float> values) { return Sorted(values, CompareFromSmallToBig); }
std::span<float> SeqencFromBigToSmall(std::span<float> values) { return Sorted(values, CompareFromBigToSmall); }
void SortListFromSmallToBig(std::vector<float>& values) { SortList(values, CompareFromSmallToBig); }
void SortListFromBigToSmart(std::vector<float>& values) { SortList(values, CompareFromBigToSmall); }

std::optional<int> GetRandomFromList(std::vector<float>& probabilities) {
  const std::optional<RandomValue> sections = SortedSections(probabilities);
  return sections ? sections->GetSectionRandomIndex() : std::nullopt;
}

std::optional<int> RegisterRandomValueCalculator(const std::string& name, std::vector<float>& probabilities) {
  const std::optional<RandomValue> sections = SortedSections(probabilities);
  if (!sections) return std::nullopt;
  // A taken name keeps its earlier sections, while the draw below still uses the new ones.
  RandomDict.try_emplace(name, *sections);
  return sections->GetSectionRandomIndex();
}

}  // namespace RandomNumberBase
}  // namespace qv
