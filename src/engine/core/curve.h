// A value that changes over time, drawn through key points.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// Runs smoothly through its keys without overshooting them (two keys give a straight line), and holds its end
// values. In content it is written [[time, value], ...].
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Vec2> keys);
  Curve(std::initializer_list<Vec2> keys) : Curve(std::vector<Vec2>(keys)) {}

  // A curve without keys is 0.
  float Evaluate(float time) const;
  const std::vector<Vec2>& Keys() const { return m_keys; }

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Vec2> m_keys;
};

}  // namespace qv
