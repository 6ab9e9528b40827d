// The exact tests between two convex shapes that every query and every trigger comes down to.
#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace qv {

// Contacts give every polygon this skin, so a round body rests half of it above a floor.
inline constexpr float kPolygonSkin = 0.01f;
// No two shapes touch across a wider gap than this.
inline constexpr float kWidestTouchingGap = 2.1f * kPolygonSkin;
// A cast is only stopped by what it would sink into deeper than this, so it can leave a surface or slide along it.
inline constexpr float kGrazeDepth = 0.002f;

// Whether the two overlap or are in contact, skins included. A point has to lie inside.
bool Touches(const Shape& a, const Shape& b);

struct Impact {
  float Distance = 0;
  Vec2 Point;
  Vec2 Normal;
};

// Where `moving` first meets `target` on its way along `direction`, a unit vector or zero. Skins do not count here.
std::optional<Impact> Sweep(const Shape& moving, Vec2 direction, float length, const Shape& target);

}  // namespace qv
