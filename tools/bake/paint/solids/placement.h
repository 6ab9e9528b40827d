// Where something stands in a sprite's space: pixels, x ahead, y up and z toward the viewer.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/math.h"

namespace qv::bake {

struct Placement {
  glm::mat3 Axes{1.0f};
  Vec3 Origin{0.0f};

  Vec3 operator*(Vec3 point) const { return Axes * point + Origin; }
  Placement operator*(const Placement& child) const { return {Axes * child.Axes, *this * child.Origin}; }

  Placement Inverse() const {
    const glm::mat3 inverse = glm::inverse(Axes);
    return {inverse, inverse * -Origin};
  }

  // The mean enlargement, for radii.
  float Scale() const { return std::cbrt(std::abs(glm::determinant(Axes))); }
};

// Turns the axis `from` toward the axis `to` (0 is x, 1 is y, 2 is z).
inline glm::mat3 Rotation(int from, int to, float degrees) {
  const float angle = glm::radians(degrees);
  glm::mat3 rotation{1.0f};
  rotation[from][from] = rotation[to][to] = std::cos(angle);
  rotation[from][to] = std::sin(angle);
  rotation[to][from] = -std::sin(angle);
  return rotation;
}

// Anticlockwise in the picture.
inline glm::mat3 Spin(float degrees) { return Rotation(0, 1, degrees); }
// The front swings toward the viewer.
inline glm::mat3 Turn(float degrees) { return Rotation(0, 2, degrees); }
// The top tips toward the viewer.
inline glm::mat3 Tilt(float degrees) { return Rotation(1, 2, degrees); }

inline glm::mat3 Stretch(Vec3 scale) { return {scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z}; }

}  // namespace qv::bake
