/*
 * Sets up an interpreter and offers C++ functions and values to it under dotted paths. The
 * constructor opens the libraries, removes the withheld entries and builds the metatable that
 * object handles share, which OfferMethod later fills. Work on the interpreter goes through
 * LuaState::Protect, and tables and functions come out as ScriptValues anchored in the registry.
 * Calls in the other direction enter through CallHostFunction, which finds its C++ function in the
 * closure's upvalue.
 */
#include "engine/script/script_domain.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/script/lua_internal.h"

namespace qv {
namespace {

constexpr std::array<luaL_Reg, 6> kLibraries{{
    {LUA_GNAME, luaopen_base},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_MATHLIBNAME, luaopen_math},
    {LUA_UTF8LIBNAME, luaopen_utf8},
    {LUA_COLIBNAME, luaopen_coroutine},
}};
// What those libraries hold that reaches files or loads code.
constexpr std::array kWithheld{"dofile", "loadfile", "load", "string.dump"};

int CallHostFunction(lua_State* lua) {
  const auto& function = *static_cast<const HostFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
  return RaisingInLua(lua, [&] {
    std::vector<ScriptValue> arguments;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i) arguments.push_back(LuaStack::Read(lua, i));
    LuaStack::Push(lua, function(ScriptArguments(arguments)));
    return 1;
  });
}

int PrintToLog(lua_State* lua) {
  std::string line;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
    line.append(i > 1 ? " " : "").append(luaL_tolstring(lua, i, nullptr));
    lua_pop(lua, 1);
  }
  Log::Write(LogLevel::Info, line);
  return 0;
}

ScriptValue Globals(LuaState& state) {
  ScriptValue globals;
  state.Protect([&](lua_State* lua) {
    lua_pushglobaltable(lua);
    globals = LuaStack::Read(lua, -1);
  });
  return globals;
}

ScriptValue ObjectMetatable(LuaState& state) {
  ScriptValue metatable;
  state.Protect([&](lua_State* lua) {
    // Creates the table on the first call and pushes the same one afterwards, so OfferMethod
    // reaches what the constructor set up.
    luaL_newmetatable(lua, kLuaObjectType);
    metatable = LuaStack::Read(lua, -1);
  });
  return metatable;
}

}  // namespace

ScriptDomain::ScriptDomain() : m_state(std::make_shared<LuaState>()) {
  m_state->Protect([](lua_State* lua) {
    for (const luaL_Reg& library : kLibraries) luaL_requiref(lua, library.name, library.func, true);
    lua_register(lua, "print", PrintToLog);
  });
  // Setting nil removes an entry, so this must follow the opening of the libraries.
  for (const char* path : kWithheld) Set(path, {});

  const ScriptValue metatable = ObjectMetatable(*m_state);
  metatable.Set("__index", NewTable());
  // Each push of an object makes a new userdata, so without this two handles to one object would
  // compare unequal.
  metatable.Set("__eq", NewFunction([](ScriptArguments objects) { return objects[0] == objects[1]; }));
  // getmetatable then answers false, which keeps scripts from changing the methods that handles
  // share.
  metatable.Set("__metatable", false);
}

void ScriptDomain::Load(std::string_view source, std::string_view name) {
  // With the "=" Lua shows the name as it stands, as in "Doors.lua:3:".
  const std::string chunkName = fmt::format("={}", name);
  m_state->Protect([&](lua_State* lua) {
    // The failed load left its message on top of the stack, where lua_error takes it.
    if (luaL_loadbufferx(lua, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) lua_error(lua);
    lua_call(lua, 0, 0);
  });
}

ScriptValue ScriptDomain::Find(std::string_view path) const {
  ScriptValue value = Globals(*m_state);
  for (const std::string_view key : Split(path, '.')) value = value.Get(key);
  return value;
}

void ScriptDomain::Set(std::string_view path, const ScriptValue& value) {
  const std::vector<std::string_view> keys = Split(path, '.');
  ScriptValue table = Globals(*m_state);
  for (const std::string_view key : std::span(keys).first(keys.size() - 1)) {
    // For "Door.Open" this makes Door if it is missing. If something other than a table stands
    // there, a later Set throws.
    if (table.Get(key).IsNil()) table.Set(key, NewTable());
    table = table.Get(key);
  }
  table.Set(keys.back(), value);
}

void ScriptDomain::OfferMethod(std::string_view name, HostFunction function) {
  ObjectMetatable(*m_state).Get("__index").Set(name, NewFunction(std::move(function)));
}

ScriptValue ScriptDomain::NewTable() const {
  ScriptValue table;
  m_state->Protect([&](lua_State* lua) {
    lua_newtable(lua);
    table = LuaStack::Read(lua, -1);
  });
  return table;
}

ScriptValue ScriptDomain::NewFunction(HostFunction function) {
  // Closures hold the address of the function, and a deque does not move its elements when it
  // grows at the end. The function lives as long as the interpreter.
  HostFunction& kept = m_state->Functions.emplace_back(std::move(function));
  ScriptValue closure;
  m_state->Protect([&](lua_State* lua) {
    lua_pushlightuserdata(lua, &kept);
    lua_pushcclosure(lua, CallHostFunction, 1);
    closure = LuaStack::Read(lua, -1);
  });
  return closure;
}

ScriptValue ScriptDomain::Instantiate(std::string_view typePath) const {
  const ScriptValue type = Find(typePath);
  if (!type.IsTable()) throw ScriptError(fmt::format("the script has no type '{}'", typePath));
  const ScriptValue object = NewTable();
  const ScriptValue metatable = NewTable();
  // Members missing from the object are looked up in the type at each access, so later changes to
  // the type show through.
  metatable.Set("__index", type);
  m_state->Protect([&](lua_State* lua) {
    LuaStack::Push(lua, object);
    LuaStack::Push(lua, metatable);
    lua_setmetatable(lua, -2);
  });
  if (const ScriptValue constructor = type.Get("Constructor"); constructor.IsFunction()) constructor.Call({object});
  return object;
}

}  // namespace qv
