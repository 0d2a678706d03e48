#include "patterns/lua/sealed_metatables.h"

#include <chrono>
#include <string_view>

#include "patterns/lua/lua_sandbox.h"

namespace vf {
namespace {

/// Where a copy keeps whether the script protected its metatable with `__metatable`. A script cannot make a light
/// userdata, so it cannot name this key.
char protectedKey;

/// Copying a field takes about as long as an instruction; the copy pays so often as it goes.
constexpr int kFieldsPerPayment = 1024;

bool HasField(lua_State* lua, int table, const char* name) {
    lua_pushstring(lua, name);
    lua_rawget(lua, table);
    const bool has = !lua_isnil(lua, -1);
    lua_pop(lua, 1);
    return has;
}

/// Lua runs finalisers with the watchdog off. It settles tables with weak keys alone by going over all of them again
/// for each value that it finds alive, so that a chain of 20,000 keys takes a quarter of a second to collect.
void RefuseWhatCannotBeWatched(lua_State* lua, int metatable) {
    if (HasField(lua, metatable, "__gc")) luaL_error(lua, "__gc is not available");
    lua_pushliteral(lua, "__mode");
    lua_rawget(lua, metatable);
    const char* mode = lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "";
    const std::string_view weak(mode);
    if (weak.find('k') != std::string_view::npos && weak.find('v') == std::string_view::npos)
        luaL_error(lua, "tables with weak keys alone are not available");
    lua_pop(lua, 1);
}

/// Each step also looks through the empty slots before the next field, which in a table emptied of a million items
/// takes a millisecond.
void PushCopy(lua_State* lua, int table) {
    lua_newtable(lua);
    lua_pushnil(lua);
    for (int fields = 1;; ++fields) {
        const auto start = std::chrono::steady_clock::now();
        const bool more = lua_next(lua, table);
        LuaSandbox::SpendTimeSince(lua, start);
        if (!more) break;
        if (fields % kFieldsPerPayment == 0) LuaSandbox::Spend(lua, kFieldsPerPayment);
        lua_pushvalue(lua, -2);
        lua_insert(lua, -2);
        lua_rawset(lua, -4);
    }
}

}  // namespace

int SetSealedMetatable(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    const int type = lua_type(lua, 2);
    CheckArgument(lua, type == LUA_TNIL || type == LUA_TTABLE, 2, "nil or table expected");
    lua_settop(lua, 2);
    if (lua_getmetatable(lua, 1)) {
        lua_pushlightuserdata(lua, &protectedKey);
        lua_rawget(lua, -2);
        if (lua_toboolean(lua, -1)) return luaL_error(lua, "cannot change a protected metatable");
        lua_pop(lua, 2);
    }
    if (type == LUA_TTABLE) {
        RefuseWhatCannotBeWatched(lua, 2);
        PushCopy(lua, 2);
        const bool isProtected = HasField(lua, 3, "__metatable");
        // What `getmetatable` answers: the script's own table, unless it chose to answer something else.
        if (!isProtected) {
            lua_pushvalue(lua, 2);
            lua_setfield(lua, 3, "__metatable");
        }
        lua_pushlightuserdata(lua, &protectedKey);
        lua_pushboolean(lua, isProtected);
        lua_rawset(lua, 3);
    }
    lua_setmetatable(lua, 1);
    lua_settop(lua, 1);
    return 1;
}

}  // namespace vf
