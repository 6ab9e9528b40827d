/*
 * Samples a row of evenly spread values, and finds bones in rig order by a shell-style pattern.
 */
#include "bake/rig/rig.h"

#include <fnmatch.h>

#include "bake/driver/bake_error.h"

namespace qv::bake::rig {

float Profile(std::span<const float> values, float along) {
  const float position = along * (values.size() - 1);
  // Holding the index back lets an `along` of 1 end on the last value. Of three values, 0.75 gives
  // position 1.5, halfway between the second and third.
  const size_t index = std::min(static_cast<size_t>(position), values.size() - 2);
  return std::lerp(values[index], values[index + 1], position - index);
}

std::vector<int> Rig::MatchBones(const std::string& pattern, std::string_view place) const {
  const bool wantsSegments = pattern.find('.') != std::string::npos;
  std::vector<int> matches;
  for (int index = 0; index < std::ssize(Bones); ++index) {
    const bool isSegment = Bones[index].Type == Bone::Kind::Segment;
    if (isSegment != wantsSegments) continue;
    if (fnmatch(pattern.c_str(), Bones[index].Name.c_str(), 0) == 0) matches.push_back(index);
  }
  const bool isLiteral = pattern.find_first_of("*?[") == std::string::npos;
  if (matches.empty() && isLiteral) throw BakeError(place, fmt::format("there is no bone '{}'", pattern));
  return matches;
}

}  // namespace qv::bake::rig
