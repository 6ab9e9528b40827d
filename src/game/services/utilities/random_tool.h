// Weighted draws. A draw that cannot be made answers with no index.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace qv {

// Both ends belong to the range.
template <class T>
struct RandomRangeData {
  T StartValue{};
  T EndValue{};

  bool Holds(T value) const { return StartValue <= value && value <= EndValue; }
};

namespace RandomTool {

// A draw on a boundary goes to the lower index, so a zero weight only wins in first place.
std::optional<int> GetRandomIndexByWeight(std::span<const float> weights);
// Index i stands for the stretch from the boundary before it (0 for the first) to its own.
std::optional<int> GetRandomIndexByInterval(std::span<const float> boundaries);

}  // namespace RandomTool

// Sections of a line, drawn from again and again. One made from a ready list of boundaries has them alone.
struct RandomValue {
  // One range per probability, each from where the last ended; a lone probability gets its complement as a second.
  // The boundaries are the start of the first range and the end of each, so probability k is section k + 1.
  static RandomValue FromProbabilities(std::span<const float> probabilities);

  std::optional<int> GetSectionRandomIndex() const { return RandomTool::GetRandomIndexByInterval(ValueList); }

  std::vector<float> ValueList;
  std::vector<RandomRangeData<float>> Data;
};

namespace RandomNumberBase {

inline TextMap<RandomValue> RandomDict;

int CompareFromSmallToBig(float a, float b);
int CompareFromBigToSmall(float a, float b);
std::span<float> SeqencFromSmallToBig(std::span<float> values);
std::span<float> SeqencFromBigToSmall(std::span<float> values);
// These two take an empty list for a mistake, and log it.
void SortListFromSmallToBig(std::vector<float>& values);
void SortListFromBigToSmart(std::vector<float>& values);

// The probabilities must be positive and add up to exactly 1. They are sorted, and the section refers to that order.
std::optional<int> GetRandomFromList(std::vector<float>& probabilities);
// The same, also keeping the sections in RandomDict unless the name is taken.
std::optional<int> RegisterRandomValueCalculator(const std::string& name, std::vector<float>& probabilities);

}  // namespace RandomNumberBase
}  // namespace qv
