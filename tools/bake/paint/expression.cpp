/*
 * Evaluates parsed expressions into lists of atoms. Evaluate works out the operands first, then
 * joins, blends, looks up or computes according to the kind. Arithmetic goes member by member
 * through Zip, while keys and random choices share Along, one placed by t and the other by the
 * scope's seed and the expression's salt. Names are sought from the innermost scope outward.
 */
#include "bake/paint/expression.h"

#include <glm/common.hpp>

#include "bake/paint/noise.h"
#include "bake/paint/tones.h"

namespace qv::bake::art {
namespace {

using Arguments = std::vector<Value>;

// Combines two lists member by member; the shorter one repeats.
template <typename Combine>
Value Zip(const Value& left, const Value& right, Combine combine) {
  // 4,6 times 2 gives 8,12, since the lone 2 serves both members.
  Value result;
  for (size_t i = 0; i < std::max(left.Atoms.size(), right.Atoms.size()); ++i) {
    result.Atoms.push_back(combine(left.Atoms[i % left.Atoms.size()], right.Atoms[i % right.Atoms.size()]));
  }
  return result;
}

Value Blend(const Value& from, const Value& to, float share) {
  return Zip(from, to, [share](Atom a, Atom b) { return Atom{glm::mix(a.Channels, b.Channels, share), a.IsColor}; });
}

// Needs at least two keys, or the cap on the index would wrap around. Keys 0, 10 and 4 at a share
// of 0.75 give position 1.5 and so 7; a share of 1 ends on the last key.
Value Along(const Arguments& keys, float share) {
  const float position = std::clamp(share, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
  const size_t index = std::min(static_cast<size_t>(position), keys.size() - 2);
  return Blend(keys[index], keys[index + 1], position - static_cast<float>(index));
}

// Dividing by zero yields 0 rather than an infinity. The result of % takes the sign of b, so -1 %
// 4 is 3, and ^ drops the sign of a so that a fractional power stays a number. The default case is
// <.
float Operate(char symbol, float a, float b) {
  switch (symbol) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return b == 0 ? 0 : a / b;
    case '%': return b == 0 ? 0 : a - b * std::floor(a / b);
    case '^': return std::pow(std::abs(a), b);
    default: return a < b ? 1 : 0;
  }
}

// A colour plus or minus a number moves along its ramp; a colour times a number becomes that much less opaque.
Atom Operate(char symbol, Atom a, Atom b) {
  if (!a.IsColor && !b.IsColor) return {Rgba(Operate(symbol, a.Channels.x, b.Channels.x))};
  const float amount = b.Channels.x;
  if (!b.IsColor && symbol == '*') return {a.Channels * Rgba(1, 1, 1, amount), true};
  if (!b.IsColor && symbol == '+') return {Tones(a.Channels).At(amount), true};
  if (!b.IsColor && symbol == '-') return {Tones(a.Channels).At(-amount), true};
  throw ArtMistake("a colour can only be followed by +, - or * and a number");
}

// The index is cut to a whole number, negatives count as 0, and it wraps: 4 among three choices
// takes the second. The required second argument keeps the remainder from dividing by zero.
Value Pick(const Arguments& arguments) {
  const auto index = static_cast<size_t>(std::max(arguments[0].Number(), 0.f));
  return arguments[1 + index % (arguments.size() - 1)];
}

struct Function {
  // A minimum: pick takes as many choices as it is given, and the other functions ignore extras.
  size_t ArgumentCount;
  Value (*Call)(const Arguments&);
};

const std::map<std::string_view, Function> kFunctions = {
    {"sin", {1, [](const Arguments& a) { return Value::Of(std::sin(ToRadians(a[0].Number()))); }}},
    {"cos", {1, [](const Arguments& a) { return Value::Of(std::cos(ToRadians(a[0].Number()))); }}},
    {"abs", {1, [](const Arguments& a) { return Value::Of(std::abs(a[0].Number())); }}},
    {"floor", {1, [](const Arguments& a) { return Value::Of(std::floor(a[0].Number())); }}},
    {"out", {1, [](const Arguments& a) { return Value::Of(1 - std::pow(1 - a[0].Number(), 3.f)); }}},
    {"min", {2, [](const Arguments& a) { return Value::Of(std::min(a[0].Number(), a[1].Number())); }}},
    {"max", {2, [](const Arguments& a) { return Value::Of(std::max(a[0].Number(), a[1].Number())); }}},
    {"polar", {2, [](const Arguments& a) { return Value::Of(DirectionOf(a[0].Number()) * a[1].Number()); }}},
    {"mix", {3, [](const Arguments& a) { return Blend(a[0], a[1], a[2].Number()); }}},
    {"pick", {2, Pick}},
};

Value Call(const std::string& name, const Arguments& arguments) {
  const auto found = kFunctions.find(name);
  if (found == kFunctions.end()) throw ArtMistake(fmt::format("there is no function \"{}\"", name));
  const Function& function = found->second;
  if (arguments.size() < function.ArgumentCount) {
    throw ArtMistake(fmt::format("{} takes {} arguments", name, function.ArgumentCount));
  }
  return function.Call(arguments);
}

// Flattens its parts, so a pair inside a list becomes two plain members.
Value Join(const Arguments& parts) {
  Value list;
  for (const Value& part : parts) list.Atoms.insert(list.Atoms.end(), part.Atoms.begin(), part.Atoms.end());
  return list;
}

}  // namespace

std::vector<float> Value::Numbers() const {
  std::vector<float> numbers;
  for (const Atom& atom : Atoms) {
    if (!atom.IsColor) numbers.push_back(atom.Channels.x);
  }
  return numbers;
}

std::vector<Rgba> Value::Colors() const {
  std::vector<Rgba> colors;
  for (const Atom& atom : Atoms) {
    if (atom.IsColor) colors.push_back(atom.Channels);
  }
  return colors;
}

float Value::Number(size_t index) const {
  // With this fallback one test catches both a missing number and one that is not finite.
  const float number = NumberOr(index, NAN);
  if (!std::isfinite(number)) throw ArtMistake("a number is missing");
  return number;
}

float Value::NumberOr(size_t index, float fallback) const {
  for (const Atom& atom : Atoms) {
    // The index drops only at numbers, so in a colour followed by 4 and 7, index 1 finds 7.
    if (!atom.IsColor && index-- == 0) return atom.Channels.x;
  }
  return fallback;
}

Rgba Value::ColorOr(Rgba fallback) const {
  const auto found = std::ranges::find_if(Atoms, &Atom::IsColor);
  return found == Atoms.end() ? fallback : found->Channels;
}

// Appends without looking for an older entry; Get reads backwards, so the newest wins. A reference
// got from a scope lasts only until the next Set on it.
void Scope::Set(std::string_view name, Value value) { m_names.emplace_back(name, std::move(value)); }

const Value& Scope::Get(std::string_view name) const {
  for (const auto& [known, value] : m_names | std::views::reverse) {
    if (known == name) return value;
  }
  if (!m_parent) throw ArtMistake(fmt::format("nothing is called \"{}\"", name));
  return m_parent->Get(name);
}

Value Expression::Evaluate(const Scope& scope) const {
  Arguments values;
  for (const Expression& operand : Operands) values.push_back(operand.Evaluate(scope));
  switch (Type) {
    case Kind::Literal: return Literal;
    case Kind::Name: return scope.Get(Text);
    case Kind::Call: return Call(Text, values);
    case Kind::List: return Join(values);
    case Kind::Keys: return Along(values, scope.Get("t").Number());
    // Seed and salt alone fix the position between the keys, so evaluating the expression again in
    // the same scope picks the same spot.
    case Kind::Random: return Along(values, Chance(MixSeed(scope.Seed(), Salt)));
    case Kind::Operator: break;
  }
  return Zip(values[0], values[1], [this](Atom a, Atom b) { return Operate(Text[0], a, b); });
}

}  // namespace qv::bake::art
