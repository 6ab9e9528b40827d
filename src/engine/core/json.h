// A JSON value that keeps the order of its members and remembers the file and line it came from, so that whoever
// finds fault with it can say where. Every failure is a DataError.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/core/math.h"

namespace qv {

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(std::int64_t value);
  Json(std::integral auto value) : Json(static_cast<std::int64_t>(value)) {}
  Json(float value);  // kept as its shortest decimal form: 0.1f prints as 0.1
  Json(double value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(Vec2 value);
  Json(Array items);
  Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // Comments are allowed, and nesting is bounded. `source` names the text in errors.
  static Json Parse(std::string_view text, std::string_view source = "JSON");
  // On one line, or indented by that many spaces.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
  bool IsBool() const { return std::holds_alternative<bool>(m_value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
  bool IsString() const { return std::holds_alternative<std::string>(m_value); }
  bool IsArray() const { return std::holds_alternative<Array>(m_value); }
  bool IsObject() const { return std::holds_alternative<Object>(m_value); }

  // Each fails on a value of another kind, and a number reader on a number beyond a double (1e999), which parses.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  Vec2 AsVec2() const;    // [x, y]
  Color AsColor() const;  // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
  const Array& Items() const;
  const Object& Members() const;
  // Null turns into an empty array or object when it is about to be changed.
  Array& Items();
  Object& Members();

  // Null when the member is absent, or this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // The member or item must exist.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::size_t index) const;
  // The member's value, or `fallback` when it is absent.
  bool BoolOr(std::string_view key, bool fallback) const;
  int IntOr(std::string_view key, int fallback) const;
  float FloatOr(std::string_view key, float fallback) const;
  std::string StringOr(std::string_view key, std::string_view fallback) const;
  Vec2 Vec2Or(std::string_view key, Vec2 fallback) const;
  Color ColorOr(std::string_view key, Color fallback) const;
  // Fails on any other member, which catches misspelt keys in hand-written files.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Both answer the stored value.
  Json& Set(std::string_view key, Json value);
  Json& Push(Json item);
  bool Remove(std::string_view key);
  // Lays `patch` over this value: objects merge member by member, null removes a member, anything else replaces.
  void Merge(const Json& patch);

  // "file:line", or nothing for a value that was not parsed.
  std::string Place() const;
  // This value, reporting its faults at the place of another.
  Json PlacedAt(const Json& other) const;
  [[noreturn]] void Fail(std::string_view reason) const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonReader;
  friend class JsonWriter;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_value;
  std::shared_ptr<const std::string> m_source;
  int m_line = 0;
};

}  // namespace qv
