/*
 * Checks how depths are handed out: AddOrGet gives an id a depth by its rank and repeats it when
 * asked again, and Remove frees the place. Only returned depths are compared.
 */
#include "game/world/spawning/character_depths.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A character's effects lie a gap before and behind it, never level with a neighbour.
constexpr float kApart = 2 * CharacterDepths::kSpriteGap;

TEST(CharacterDepths, KeepAKindTogetherWithTheLowerRankInFront) {
  CharacterDepths depths;
  const float first = depths.AddOrGet(1, 3);
  const float other = depths.AddOrGet(2, 5);
  // Added after rank 5, it must still land between the two: front, first, second, other.
  const float second = depths.AddOrGet(3, 3);
  const float front = depths.AddOrGet(4, 0);
  EXPECT_GT(second - first, kApart);
  EXPECT_GT(other - second, kApart);
  EXPECT_GT(first - front, kApart);
  EXPECT_EQ(depths.AddOrGet(1, 3), first);
  EXPECT_EQ(depths.AddOrGet(3, 3), second);
}

TEST(CharacterDepths, GiveAFreedPlaceToTheNextOfItsKindAndMoveNobodyElse) {
  CharacterDepths depths;
  const float first = depths.AddOrGet(1, 2);
  const float second = depths.AddOrGet(2, 2);
  depths.Remove(1);
  // Id 7 was never added, so removing it must change nothing.
  depths.Remove(7);
  EXPECT_EQ(depths.AddOrGet(2, 2), second);
  EXPECT_EQ(depths.AddOrGet(3, 2), first);
  EXPECT_GT(depths.AddOrGet(4, 2) - second, kApart);
}

}  // namespace
}  // namespace qv
