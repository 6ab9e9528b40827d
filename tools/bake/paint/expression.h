// The values of the painting language and the expressions that yield them: "4,h/2", "10~30", "white>gold>red".
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qv::bake::art {

using Rgba = glm::vec4;

// A mistake in a painting. The statement that it passes through first adds the file and line.
struct ArtMistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number (held in every channel) or a colour with straight alpha.
struct Atom {
  Rgba Channels{0};
  bool IsColor = false;
};

// A list of numbers and colours. A point is two numbers, a gradient several colours.
struct Value {
  std::vector<Atom> Atoms;

  static Value Of(float number) { return {{{Rgba(number)}}}; }
  static Value Of(Vec2 pair) { return {{{Rgba(pair.x)}, {Rgba(pair.y)}}}; }
  static Value Of(Rgba color) { return {{{color, true}}}; }

  std::vector<float> Numbers() const;
  std::vector<Rgba> Colors() const;
  // The numbers and the colours are counted separately.
  float Number(size_t index = 0) const;
  float NumberOr(size_t index, float fallback) const;
  Rgba ColorOr(Rgba fallback) const;
  // Two numbers, or one that stands for both.
  Vec2 Pair() const { return {Number(0), NumberOr(1, Number(0))}; }
};

// The names in force at one place of a painting, and the seed of its random numbers.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope& parent, uint32_t seed) : m_parent(&parent), m_seed(seed) {}

  void Set(std::string_view name, Value value);
  const Value& Get(std::string_view name) const;
  uint32_t Seed() const { return m_seed; }
  void Reseed(uint32_t seed) { m_seed = seed; }

 private:
  const Scope* m_parent = nullptr;
  uint32_t m_seed = 0;
  std::vector<std::pair<std::string, Value>> m_names;
};

struct Expression {
  enum class Kind { Literal, Name, Call, List, Keys, Random, Operator };

  // `salt` sets this expression's random numbers apart from those of its neighbours.
  static Expression Parse(std::string_view text, uint32_t salt);
  Value Evaluate(const Scope& scope) const;

  Kind Type = Kind::Literal;
  std::string Text{};  // the name, function or operator
  Value Literal{};
  uint32_t Salt = 0;
  std::vector<Expression> Operands{};
};

}  // namespace qv::bake::art
