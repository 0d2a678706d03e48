/*
 * Carries values across the Lua stack in both directions, recursing through nested tables, lists
 * and maps. Reading leaves the stack as high as it was, and pushing adds exactly one value, so
 * callers can rely on their indices.
 */
#include "platform/playtest/lua_value.h"

#include <lua.hpp>

namespace vf {
namespace {

Value TableFromLua(lua_State* lua, int index) {
    luaL_checkstack(lua, 4, "a table is nested too deeply");
    Value table = Value::List();
    const int length = static_cast<int>(lua_rawlen(lua, index));
    for (int i = 1; i <= length; ++i, lua_pop(lua, 1)) {
        lua_rawgeti(lua, index, i);
        table.Add(ValueFromLua(lua, -1));
    }
    // Named keys beside a list part are dropped: `{5, x = 1}` becomes the list `[5]`.
    if (length > 0) return table;
    // `lua_next` needs the previous key on top, so only the value is popped. An empty table skips
    // the loop and stays a list.
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1))
        table.Set(ValueFromLua(lua, -2).AsText(), ValueFromLua(lua, -1));
    return table;
}

}  // namespace

Value ValueFromLua(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
        // Reading a table pushes onto the stack, so a relative index such as -1 would soon mean
        // another slot.
        case LUA_TTABLE: return TableFromLua(lua, lua_absindex(lua, index));
        default: return {};
    }
}

void PushValue(lua_State* lua, const Value& value) {
    luaL_checkstack(lua, 2, "a value is nested too deeply");
    switch (value.GetKind()) {
        case Value::Kind::Null: lua_pushnil(lua); break;
        case Value::Kind::Bool: lua_pushboolean(lua, value.AsBool()); break;
        case Value::Kind::Number: lua_pushnumber(lua, value.AsNumber()); break;
        case Value::Kind::Text: lua_pushlstring(lua, value.AsText().data(), value.AsText().size()); break;
        case Value::Kind::List:
            lua_newtable(lua);
            for (int i = 0; const Value& item : value.AsList()) {
                PushValue(lua, item);
                // `lua_rawseti` pops the item, which brings the new table back to the top. Lua's
                // lists start at 1, hence `++i` first.
                lua_rawseti(lua, -2, ++i);
            }
            break;
        case Value::Kind::Map:
            lua_newtable(lua);
            for (const auto& entry : value.AsMap()) {
                PushValue(lua, entry.value);
                lua_setfield(lua, -2, entry.key.c_str());
            }
    }
}

}  // namespace vf
