// The interpreter behind a domain, and the passing of values over its stack.
#pragma once

#include <deque>
#include <lua.hpp>

#include "engine/script/script_domain.h"

namespace qv {

// The metatable of our objects.
inline constexpr const char* kLuaObjectType = "object";

struct LuaState : std::enable_shared_from_this<LuaState> {
  LuaState();
  ~LuaState();
  static LuaState& Of(lua_State* thread) { return **static_cast<LuaState**>(lua_getextraspace(thread)); }

  // Runs `work` where the interpreter may raise errors, and throws those as ScriptErrors.
  void Protect(const std::function<void(lua_State*)>& work);

  lua_State* Main;
  std::deque<HostFunction> Functions;
};

// Keeps a table or function from being collected.
struct ScriptValue::Anchor {
  ~Anchor();
  // Throws once the domain is gone.
  std::shared_ptr<LuaState> Domain() const;

  std::weak_ptr<LuaState> State;
  int Slot;
  int Type;
  const void* Identity;
};

class LuaStack {
 public:
  static void Push(lua_State* lua, const ScriptValue& value);
  static ScriptValue Read(lua_State* lua, int index);
};

// Runs C++ code on behalf of a script, to which its exceptions are raised as errors.
template <class Work>
int RaisingInLua(lua_State* lua, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    luaL_where(lua, 1);
    lua_pushstring(lua, error.what());
    lua_concat(lua, 2);
  }
  return lua_error(lua);
}

}  // namespace qv
