// A Lua 5.4 sandbox. Scripts have the language's own libraries (string, table, math, utf8, coroutine) and what they are
// offered; they have no files, no system, no debug library and no way to load more code.
//
//   domain.Offer("Door.Open", [&](ScriptArguments arguments) { doors.Open(arguments[0].AsInt()); });
//   domain.Load(source, "Doors.lua");
//   domain.Find("Doors.OnBell").Call({3});
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/script/script_value.h"

namespace qv {

struct LuaState;

class ScriptArguments {
 public:
  explicit ScriptArguments(std::span<const ScriptValue> values) : m_values(values) {}

  // Nil beyond the last.
  ScriptValue operator[](std::size_t index) const { return index < m_values.size() ? m_values[index] : ScriptValue(); }

 private:
  std::span<const ScriptValue> m_values;
};

// A function of ours for scripts to call. It may answer nothing, and what it throws becomes an error in the script.
class HostFunction : public std::function<ScriptValue(ScriptArguments)> {
 public:
  template <std::invocable<ScriptArguments> Function>
  HostFunction(Function function)
      : std::function<ScriptValue(ScriptArguments)>([function](ScriptArguments arguments) -> ScriptValue {
          if constexpr (std::is_void_v<decltype(function(arguments))>) {
            function(arguments);
            return {};
          } else {
            return function(arguments);
          }
        }) {}
};

// Failures are ScriptErrors, after which the domain can still be used. Paths are dotted, from the globals.
class ScriptDomain {
 public:
  ScriptDomain();

  // Runs source text; compiled chunks are refused. `name` stands in its error messages.
  void Load(std::string_view source, std::string_view name);
  // Nil when any part of the path is missing.
  ScriptValue Find(std::string_view path) const;
  // Both create the tables on the way.
  void Set(std::string_view path, const ScriptValue& value);
  void Offer(std::string_view path, HostFunction function) { Set(path, NewFunction(std::move(function))); }
  // Lets scripts write `object:name(..)` on our objects. The object is the first argument.
  void OfferMethod(std::string_view name, HostFunction function);

  ScriptValue NewTable() const;
  // An object that inherits the members of the table at that path, after its "Constructor" has run if it has one.
  ScriptValue Instantiate(std::string_view typePath) const;

 private:
  ScriptValue NewFunction(HostFunction function);

  std::shared_ptr<LuaState> m_state;
};

}  // namespace qv
