/*
 * Reads, edits, merges and compares the nodes of a JSON tree, each holding one alternative of a
 * variant. The typed readers check the kind first and go through Fail, which puts the node's own
 * source and line before the reason. The fallback readers, Set and Merge look members up with
 * Find, which walks a plain list of pairs in order. Adding to an object or array can move its
 * items, so references and pointers taken earlier may dangle.
 */
#include "engine/core/json.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text.h"

namespace qv {

Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(std::int64_t value) : m_value(value) {}
// Widening 0.1f directly would store 0.10000000149; going through the text "0.1" stores the double
// nearest 0.1. The widened float is kept when the text does not parse.
Json::Json(float value) : m_value(ParseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Vec2 value) : m_value(Array{value.x, value.y}) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Object members) : m_value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the value by copy means it is complete before the old one is released, so a node may be
// assigned from one of its own children. The place comes along with the value.
Json& Json::operator=(Json other) noexcept {
  m_value = std::move(other.m_value);
  m_source = std::move(other.m_source);
  m_line = other.m_line;
  return *this;
}

bool Json::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return std::get<bool>(m_value);
}

std::int64_t Json::AsInt64() const {
  // A stored integer skips the double, which would round it beyond 2^53.
  if (IsInteger()) return std::get<std::int64_t>(m_value);
  const double value = AsDouble();
  // 3.0 passes and 3.5 fails. The bound has to be checked before the cast, which is undefined for
  // a double that does not fit.
  if (value != std::floor(value) || std::abs(value) >= 0x1p63) Fail("expected a whole number");
  return static_cast<std::int64_t>(value);
}

int Json::AsInt() const {
  const std::int64_t value = AsInt64();
  if (value != SaturateToInt(value)) Fail("the number is out of range");
  return static_cast<int>(value);
}

double Json::AsDouble() const {
  if (!IsNumber()) Fail("expected a number");
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(m_value));
  const double value = std::get<double>(m_value);
  if (!std::isfinite(value)) Fail("the number is too large for any kind");
  return value;
}

float Json::AsFloat() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // 1e300 becomes the largest float instead of failing.
  return static_cast<float>(Clamp(AsDouble(), -kLargest, kLargest));
}

const std::string& Json::AsString() const {
  if (!IsString()) Fail("expected a text");
  return std::get<std::string>(m_value);
}

Vec2 Json::AsVec2() const {
  if (!IsArray() || Items().size() != 2) Fail("expected [x, y]");
  return {Items()[0].AsFloat(), Items()[1].AsFloat()};
}

Color Json::AsColor() const {
  if (IsString()) {
    if (const auto color = Color::Parse(AsString())) return *color;
  } else if (IsArray() && (Items().size() == 3 || Items().size() == 4)) {
    const Array& c = Items();
    return {c[0].AsFloat(), c[1].AsFloat(), c[2].AsFloat(), c.size() == 4 ? c[3].AsFloat() : 1};
  }
  // A text that does not parse as a colour ends here too, as does a list of the wrong length.
  Fail("expected a colour");
}

const Json::Array& Json::Items() const {
  if (!IsArray()) Fail("expected a list");
  return std::get<Array>(m_value);
}

const Json::Object& Json::Members() const {
  if (!IsObject()) Fail("expected an object");
  return std::get<Object>(m_value);
}

Json::Array& Json::Items() {
  if (IsNull()) m_value = Array{};
  // as_const picks the const overload, which checks the kind; without it this would call itself
  // forever.
  return const_cast<Array&>(std::as_const(*this).Items());
}

Json::Object& Json::Members() {
  if (IsNull()) m_value = Object{};
  return const_cast<Object&>(std::as_const(*this).Members());
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, value] : Members()) {
    // With duplicate keys the first one wins.
    if (name == key) return &value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

const Json& Json::operator[](std::size_t index) const {
  if (index >= Items().size()) Fail(fmt::format("expected at least {} items", index + 1));
  return Items()[index];
}

// Only absence gives the fallback: a member that is null or of another kind still fails.
bool Json::BoolOr(std::string_view key, bool fallback) const { return Find(key) ? Find(key)->AsBool() : fallback; }
int Json::IntOr(std::string_view key, int fallback) const { return Find(key) ? Find(key)->AsInt() : fallback; }
float Json::FloatOr(std::string_view key, float fallback) const { return Find(key) ? Find(key)->AsFloat() : fallback; }
Vec2 Json::Vec2Or(std::string_view key, Vec2 fallback) const { return Find(key) ? Find(key)->AsVec2() : fallback; }
Color Json::ColorOr(std::string_view key, Color fallback) const { return Find(key) ? Find(key)->AsColor() : fallback; }

std::string Json::StringOr(std::string_view key, std::string_view fallback) const {
  return Find(key) ? Find(key)->AsString() : std::string(fallback);
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : Members()) {
    // The member's value fails, not the object, so the error names the line of the unknown key.
    if (std::ranges::find(keys, name) == keys.end()) value.Fail(fmt::format("unknown key \"{}\"", name));
  }
}

Json& Json::Set(std::string_view key, Json value) {
  if (Json* member = Find(key)) return *member = std::move(value);
  // Members turns null into an object here, and fails on any other kind.
  return Members().emplace_back(std::string(key), std::move(value)).second;
}

Json& Json::Push(Json item) { return Items().emplace_back(std::move(item)); }

bool Json::Remove(std::string_view key) {
  // The kind is checked first because Members would turn null into an object. Duplicates of the
  // key all go.
  return IsObject() && std::erase_if(Members(), [&](const auto& member) { return member.first == key; }) > 0;
}

// {"a":1,"b":{"c":2}} patched with {"a":null,"b":{"d":3}} becomes {"b":{"c":2,"d":3}}. The patch
// must not be this value or a part of it, since the loop walks the patch while members here
// change.
void Json::Merge(const Json& patch) {
  if (!IsObject() || !patch.IsObject()) {
    *this = patch;
    return;
  }
  for (const auto& [key, value] : patch.Members()) {
    if (value.IsNull()) {
      Remove(key);
    } else if (Json* member = Find(key)) {
      member->Merge(value);
    } else {
      Set(key, value);
    }
  }
}

std::string Json::Place() const { return m_source ? fmt::format("{}:{}", *m_source, m_line) : std::string(); }

// Only the top value takes the new place; the items and members inside keep theirs.
Json Json::PlacedAt(const Json& other) const {
  Json placed = *this;
  placed.m_source = other.m_source;
  placed.m_line = other.m_line;
  return placed;
}

void Json::Fail(std::string_view reason) const {
  throw DataError(m_source ? fmt::format("{}: {}", Place(), reason) : std::string(reason));
}

bool Json::operator==(const Json& other) const {
  // 1 equals 1.0, also inside lists and objects, whose comparison comes back here. Members must be
  // in the same order to be equal, and places do not count.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
    const auto number = [](const Json& json) {
      // The variant is read directly because AsDouble would throw on an infinite number.
      return json.IsInteger() ? static_cast<double>(std::get<std::int64_t>(json.m_value))
                              : std::get<double>(json.m_value);
    };
    return number(*this) == number(other);
  }
  return m_value == other.m_value;
}

}  // namespace qv
