/*
 * Lets C++ inspect a script value and reach into the table or function it stands for. Plain kinds
 * are answered from the variant, while a table or function is held by an Anchor, and Get, Set,
 * Call and TakesParameters push it back onto the stack inside Protect. For such a value these four
 * throw a ScriptError once the interpreter is gone.
 */
#include "engine/script/script_value.h"

#include "engine/script/lua_internal.h"

namespace qv {

const ScriptValue::Anchor* ScriptValue::FindAnchor() const {
  const auto* anchor = std::get_if<std::shared_ptr<Anchor>>(&m_value);
  return anchor ? anchor->get() : nullptr;
}

bool ScriptValue::IsNumber() const {
  return std::holds_alternative<std::int64_t>(m_value) || std::holds_alternative<double>(m_value);
}

bool ScriptValue::IsTable() const { return FindAnchor() && FindAnchor()->Type == LUA_TTABLE; }

bool ScriptValue::IsFunction() const { return FindAnchor() && FindAnchor()->Type == LUA_TFUNCTION; }

bool ScriptValue::IsTrue() const {
  const bool* flag = std::get_if<bool>(&m_value);
  return flag ? *flag : !IsNil();
}

int ScriptValue::AsInt() const {
  const auto* whole = std::get_if<std::int64_t>(&m_value);
  // The number must be stored as an integer and fit an int: 3 passes, while 3.0 and 2147483648
  // throw.
  if (!whole || !std::in_range<int>(*whole)) throw ScriptError("expected a whole number");
  return static_cast<int>(*whole);
}

float ScriptValue::AsFloat() const {
  if (const auto* whole = std::get_if<std::int64_t>(&m_value)) return static_cast<float>(*whole);
  if (const auto* number = std::get_if<double>(&m_value)) return static_cast<float>(*number);
  throw ScriptError("expected a number");
}

const std::string& ScriptValue::AsString() const {
  if (!IsString()) throw ScriptError("expected a text");
  return std::get<std::string>(m_value);
}

ScriptValue ScriptValue::Get(std::string_view key) const {
  ScriptValue member;
  if (!IsTable()) return member;
  // The shared pointer from Domain lasts until the statement ends, so the interpreter stays open
  // for the whole call.
  FindAnchor()->Domain()->Protect([&](lua_State* lua) {
    LuaStack::Push(lua, *this);
    LuaStack::Push(lua, key);
    lua_gettable(lua, -2);
    member = LuaStack::Read(lua, -1);
  });
  return member;
}

void ScriptValue::Set(std::string_view key, const ScriptValue& value) const {
  if (!IsTable()) throw ScriptError("expected a table");
  FindAnchor()->Domain()->Protect([&](lua_State* lua) {
    LuaStack::Push(lua, *this);
    LuaStack::Push(lua, key);
    LuaStack::Push(lua, value);
    lua_settable(lua, -3);
  });
}

ScriptValue ScriptValue::Call(std::span<const ScriptValue> arguments) const {
  if (!IsFunction()) throw ScriptError("expected a function");
  ScriptValue result;
  FindAnchor()->Domain()->Protect([&](lua_State* lua) {
    LuaStack::Push(lua, *this);
    for (const ScriptValue& argument : arguments) LuaStack::Push(lua, argument);
    // Asks for exactly one result: Lua fills in nil if there is none and drops the extra ones.
    lua_call(lua, static_cast<int>(arguments.size()), 1);
    result = LuaStack::Read(lua, -1);
  });
  return result;
}

bool ScriptValue::TakesParameters(int count) const {
  if (!IsFunction()) return false;
  lua_Debug info{};
  FindAnchor()->Domain()->Protect([&](lua_State* lua) {
    LuaStack::Push(lua, *this);
    lua_getinfo(lua, ">u", &info);
  });
  // Lua reports C functions as variadic, so functions offered by C++ answer true for any count.
  return info.isvararg || info.nparams == count;
}

bool ScriptValue::operator==(const ScriptValue& other) const {
  // Each Read makes a new Anchor, so the pointers in the variants would differ for the same table.
  if (FindAnchor() && other.FindAnchor()) return FindAnchor()->Identity == other.FindAnchor()->Identity;
  // The kinds must match too: a whole 1 does not equal 1.0.
  return m_value == other.m_value;
}

}  // namespace qv
