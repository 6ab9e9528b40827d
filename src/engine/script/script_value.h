// A value on its way into or out of a script: nil, a boolean, a number, a text, one of our objects, or a table or
// function that stays alive in its domain for as long as this value does.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/ref.h"

namespace qv {

// A script that does not compile, that raises an error, or that hands over a value of the wrong kind.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptValue {
 public:
  ScriptValue() = default;
  ScriptValue(bool value) : m_value(value) {}
  ScriptValue(std::integral auto value) : m_value(static_cast<std::int64_t>(value)) {}
  ScriptValue(std::floating_point auto value) : m_value(static_cast<double>(value)) {}
  ScriptValue(std::string text) : m_value(std::move(text)) {}
  ScriptValue(std::string_view text) : m_value(std::string(text)) {}
  ScriptValue(const char* text) : m_value(std::string(text)) {}
  // The script gets a checked handle, or nil for null.
  template <std::derived_from<Tracked> T>
  ScriptValue(T* object) {
    if (object) m_value = Ref<Tracked>(object);
  }

  bool IsNil() const { return std::holds_alternative<std::monostate>(m_value); }
  bool IsNumber() const;
  bool IsString() const { return std::holds_alternative<std::string>(m_value); }
  bool IsTable() const;
  bool IsFunction() const;

  // As in a script's condition: everything but nil and false.
  bool IsTrue() const;
  // These throw for a value of another kind.
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsString() const;
  // Null for anything but a living object of that class.
  template <class T>
  T* FindObject() const {
    const auto* object = std::get_if<Ref<Tracked>>(&m_value);
    return object ? object->As<T>() : nullptr;
  }
  template <class T>
  T& AsObject() const {
    T* object = FindObject<T>();
    if (!object) throw ScriptError("expected a living object of another class");
    return *object;
  }

  // A table's member, inherited ones included. Nil when this is no table.
  ScriptValue Get(std::string_view key) const;
  void Set(std::string_view key, const ScriptValue& value) const;
  // Calls a function and answers its first result.
  ScriptValue Call(std::span<const ScriptValue> arguments = {}) const;
  ScriptValue Call(std::initializer_list<ScriptValue> arguments) const { return Call(std::span(arguments)); }
  // Whether this is a function declared with that many parameters, or with "...".
  bool TakesParameters(int count) const;

  // Tables, functions and objects compare by identity.
  bool operator==(const ScriptValue& other) const;

 private:
  friend class LuaStack;
  struct Anchor;

  const Anchor* FindAnchor() const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Tracked>, std::shared_ptr<Anchor>> m_value;
};

}  // namespace qv
