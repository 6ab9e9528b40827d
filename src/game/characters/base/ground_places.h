// Where whatever the game sets down at a point comes to rest: a banner, a skill's effect, a drop, a rescued body, a
// follower. One question for all of them, so that each lands where it serves.
#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace qv {

// The pit of a chasm (its harmful band) that the point lies in, over, or at the bottom of, with no rock between.
std::optional<Rect> ChasmAt(Vec2 point);

// Whether a chasm's pit counts against a floor as water does. A body's own feet, and a walker's or a leaper's next
// stride, ask after water alone: no floor that they reach from a rim lies as deep as a pit's.
enum class Pits { Refused, Ignored };

// Whether what rests on that floor serves there: no water covers it and, unless `pits` are ignored, it lies in no
// chasm's pit.
bool IsDryFloor(Vec2 floor, Pits pits = Pits::Refused);

// Where a thing carried from `from` towards `point` gets to: the point, or `clearance` short of the rock or bound that
// stops it on the way.
Vec2 ShortOfRock(Vec2 from, Vec2 point, float clearance);

// The dry floor that a thing let go at `point`, coming from `from`, comes to rest on: the rock between the two stops
// it short, and from there it falls to the first floor beneath, rock or platform, at most `deepest` below. None where
// it would fall farther, or come to rest under water or in a pit.
std::optional<Vec2> DryGroundUnder(Vec2 from, Vec2 point, float deepest = kUnlimited);

// How far the dry floor runs on from `origin`, a little over it, along `way` in strides, up to `reach`: the last stride
// before an edge, water or a wall; 0 where the first meets one.
float DryFloorAhead(Vec2 origin, Vec2 way, float stride, float reach);

// Where something sent along the ground from a floor point starts, `ahead` of it: short of a wall on the way, on the
// dry floor there, no more than a step below, and `lift` over it. None past an edge, or where the floor is wet.
std::optional<Vec2> StartAlongGround(Vec2 ground, Vec2 ahead, float lift);

}  // namespace qv
