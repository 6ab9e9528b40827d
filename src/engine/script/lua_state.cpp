/*
 * Moves values between C++ and the Lua stack and turns errors at that border into the kind the
 * other side expects. Protect runs a C++ callback under lua_pcall through RunWork, so a Lua error
 * or a standard exception comes out as a ScriptError. Push and Read may raise Lua errors, so they
 * belong inside such a callback or a function that Lua has called. Tables and functions stay in
 * Lua: Read parks them in the registry, and an Anchor gives the slot back.
 */
#include "engine/script/lua_internal.h"

namespace qv {
namespace {

using Work = std::function<void(lua_State*)>;

int RunWork(lua_State* lua) {
  const Work& work = *static_cast<const Work*>(lua_touserdata(lua, 1));
  return RaisingInLua(lua, [&] {
    work(lua);
    return 0;
  });
}

void PushObject(lua_State* lua, const Ref<Tracked>& object) {
  static_assert(std::is_trivially_destructible_v<Ref<Tracked>>, "handles are collected without a finaliser");
  new (lua_newuserdatauv(lua, sizeof object, 0)) Ref<Tracked>(object);
  luaL_setmetatable(lua, kLuaObjectType);
}

}  // namespace

// Lua copies the main thread's extra space into new coroutines, so Of finds this state from them
// too.
LuaState::LuaState() : Main(luaL_newstate()) { *static_cast<LuaState**>(lua_getextraspace(Main)) = this; }

LuaState::~LuaState() { lua_close(Main); }

void LuaState::Protect(const Work& work) {
  if (!lua_checkstack(Main, 2)) throw ScriptError("the script's stack is full");
  lua_pushcfunction(Main, RunWork);
  lua_pushlightuserdata(Main, const_cast<Work*>(&work));
  // No results are asked for, so whatever the work leaves on the stack is dropped and it need not
  // clean up.
  if (lua_pcall(Main, 1, 0, 0) == LUA_OK) return;
  // An error value may be a table, for which lua_tostring gives null. The text is copied before
  // the pop lets Lua collect it.
  const std::string message = lua_type(Main, -1) == LUA_TSTRING ? lua_tostring(Main, -1) : "the script raised an error";
  lua_pop(Main, 1);
  throw ScriptError(message);
}

ScriptValue::Anchor::~Anchor() {
  const std::shared_ptr<LuaState> state = State.lock();
  if (state && lua_checkstack(state->Main, 2)) luaL_unref(state->Main, LUA_REGISTRYINDEX, Slot);
}

std::shared_ptr<LuaState> ScriptValue::Anchor::Domain() const {
  if (State.expired()) throw ScriptError("the script has been unloaded");
  return State.lock();
}

void LuaStack::Push(lua_State* lua, const ScriptValue& value) {
  luaL_checkstack(lua, 2, nullptr);
  const auto& held = value.m_value;
  if (const auto* flag = std::get_if<bool>(&held)) return lua_pushboolean(lua, *flag);
  if (const auto* whole = std::get_if<std::int64_t>(&held)) return lua_pushinteger(lua, *whole);
  if (const auto* number = std::get_if<double>(&held)) return lua_pushnumber(lua, *number);
  if (const auto* object = std::get_if<Ref<Tracked>>(&held)) return PushObject(lua, *object);
  if (const auto* text = std::get_if<std::string>(&held)) {
    lua_pushlstring(lua, text->data(), text->size());
  } else if (const ScriptValue::Anchor* anchor = value.FindAnchor()) {
    // Slots are numbered per interpreter, so a foreign one would fetch an unrelated value.
    if (anchor->Domain().get() != &LuaState::Of(lua)) throw ScriptError("the value belongs to another domain");
    lua_rawgeti(lua, LUA_REGISTRYINDEX, anchor->Slot);
  } else {
    lua_pushnil(lua);
  }
}

ScriptValue LuaStack::Read(lua_State* lua, int index) {
  luaL_checkstack(lua, 3, nullptr);
  const int type = lua_type(lua, index);
  switch (type) {
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      return lua_isinteger(lua, index) ? ScriptValue(lua_tointeger(lua, index)) : ScriptValue(lua_tonumber(lua, index));
    case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
  }
  ScriptValue value;
  if (const void* object = luaL_testudata(lua, index, kLuaObjectType)) {
    value.m_value = *static_cast<const Ref<Tracked>*>(object);
    return value;
  }
  const void* identity = lua_topointer(lua, index);
  // luaL_ref pops the copy pushed here, which leaves the stack as it was. While the slot holds the
  // value its address is not reused, so the identity stays unique.
  lua_pushvalue(lua, index);
  const int slot = luaL_ref(lua, LUA_REGISTRYINDEX);
  value.m_value = std::make_shared<ScriptValue::Anchor>(LuaState::Of(lua).weak_from_this(), slot, type, identity);
  return value;
}

}  // namespace qv
