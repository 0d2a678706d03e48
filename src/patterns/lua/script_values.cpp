/*
 * Converts arguments and results between Lua and the game. Objects and bullet types travel as
 * userdata that hold a Handle, under one of two metatables. CallWithArguments picks the Read and
 * Push overloads by parameter type. RegisterHandleTypes must run before a handle is pushed, or the
 * userdata gets no metatable and HandleAt will not recognise it.
 */
#include "patterns/lua/script_values.h"

#include <limits>
#include <new>

#include "patterns/lua/lua_sandbox.h"
#include "patterns/lua/script_api.h"
#include "platform/base/numbers.h"

namespace vf {
namespace {

using Handle = PatternCommands::Source;
// Lua releases the memory of a userdata without running a destructor, and these metatables have no
// `__gc` to do so.
static_assert(std::is_trivially_destructible_v<Handle>);

constexpr const char* kObjectType = "LunaGameObject";
constexpr const char* kBulletType = "LunaDanmakuPrefab";
constexpr size_t kLongestText = 4096;

const Handle* HandleAt(lua_State* lua, int index) {
    void* object = luaL_testudata(lua, index, kObjectType);
    return static_cast<Handle*>(object ? object : luaL_testudata(lua, index, kBulletType));
}

void PushHandle(lua_State* lua, Handle handle, const char* type) {
    // An empty handle becomes nil, so a script can test for it with a plain `if`.
    if (!handle.actor && !handle.type) return lua_pushnil(lua);
    new (lua_newuserdata(lua, sizeof(Handle))) Handle(handle);
    luaL_setmetatable(lua, type);
}

// Each push makes a new userdata, so two handles to one object are equal only through this. As
// table keys they still differ, since Lua does not use `__eq` there.
int AreSame(lua_State* lua) {
    const Handle *first = HandleAt(lua, 1), *second = HandleAt(lua, 2);
    lua_pushboolean(lua, first && second && first->actor == second->actor && first->type == second->type);
    return 1;
}

int GiveName(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    return 1;
}

}  // namespace

void SealMetatable(lua_State* lua, const char* name) {
    lua_pushstring(lua, name);
    lua_setfield(lua, -2, "__metatable");
    lua_pushstring(lua, name);
    lua_pushcclosure(lua, GiveName, 1);
    lua_setfield(lua, -2, "__tostring");
}

void RegisterHandleTypes(lua_State* lua) {
    for (const char* type : {kObjectType, kBulletType}) {
        // The registry keeps the metatable under its name after the pop below.
        luaL_newmetatable(lua, type);
        SealMetatable(lua, type);
        lua_pushcfunction(lua, AreSame);
        lua_setfield(lua, -2, "__eq");
        lua_pop(lua, 1);
    }
}

void Read(lua_State* lua, int index, float& number) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const double given = luaL_checknumber(lua, index);
    // Converting a double outside the range of float is undefined, so 1e39 becomes infinity
    // instead. NaN fails the comparison and is simply converted.
    number = std::abs(given) > std::numeric_limits<float>::max() ? (given > 0 ? kInfinity : -kInfinity)
                                                                 : static_cast<float>(given);
}

void Read(lua_State* lua, int index, int& number) { number = TruncateToInt(luaL_checknumber(lua, index)); }

void Read(lua_State* lua, int index, bool& flag) { flag = lua_toboolean(lua, index); }

void Read(lua_State* lua, int index, std::string& text) {
    size_t length = 0;
    // Numbers are accepted too, as Lua turns them into text.
    const char* given = luaL_optlstring(lua, index, "", &length);
    CheckArgument(lua, length <= kLongestText, index, "the text is too long");
    LuaSandbox::Charge(lua, length);
    text.assign(given, length);
}

void Read(lua_State* lua, int index, Handle& handle) {
    // The caller's handle keeps its value, which is empty when it comes from CallWithArguments.
    if (lua_isnoneornil(lua, index)) return;
    const Handle* given = HandleAt(lua, index);
    CheckArgument(lua, given, index, "an object or a bullet type expected");
    handle = *given;
}

void Read(lua_State* lua, int index, PatternCommands::Actor& object) {
    Handle handle;
    Read(lua, index, handle);
    // A valid handle of the wrong kind throws a C++ exception, while a value that is no handle at
    // all fails the argument check in the Read above.
    if (handle.type) throw WrongHandle("argument " + std::to_string(index) + " is a bullet type, not an object");
    object = handle.actor;
}

void Read(lua_State* lua, int index, PatternCommands::Type& type) {
    Handle handle;
    Read(lua, index, handle);
    if (handle.actor) throw WrongHandle("argument " + std::to_string(index) + " is an object, not a bullet type");
    type = handle.type;
}

void Push(lua_State* lua, float number) { lua_pushnumber(lua, number); }
void Push(lua_State* lua, bool flag) { lua_pushboolean(lua, flag); }
void Push(lua_State* lua, const std::string& text) { lua_pushlstring(lua, text.data(), text.size()); }
void Push(lua_State* lua, PatternCommands::Actor object) { PushHandle(lua, object, kObjectType); }
void Push(lua_State* lua, PatternCommands::Type type) { PushHandle(lua, type, kBulletType); }

}  // namespace vf
