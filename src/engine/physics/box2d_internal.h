// Box2D, and the conversions between its types and ours.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace qv {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline b2AABB ToBox2D(const Rect& rect) { return {ToBox2D(rect.Min), ToBox2D(rect.Max)}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

// Box2D aborts on what is not a number, so nothing of the kind is handed to it.
inline bool IsFinite(Vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }

}  // namespace qv
