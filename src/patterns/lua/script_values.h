#pragma once

#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include <lua.hpp>

#include "patterns/engine/pattern_commands.h"

// Values on their way between a script and the game.
namespace vf {

/// An object was given for a bullet type, or a bullet type for an object.
class WrongHandle : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// An argument of the wrong type is a Lua error. Nil is false, empty text, or no object or type.
void Read(lua_State* lua, int index, float& number);
void Read(lua_State* lua, int index, int& number);
void Read(lua_State* lua, int index, bool& flag);
void Read(lua_State* lua, int index, std::string& text);
void Read(lua_State* lua, int index, PatternCommands::Source& handle);
void Read(lua_State* lua, int index, PatternCommands::Actor& object);
void Read(lua_State* lua, int index, PatternCommands::Type& type);

void Push(lua_State* lua, float number);
void Push(lua_State* lua, bool flag);
void Push(lua_State* lua, const std::string& text);
void Push(lua_State* lua, PatternCommands::Actor object);
void Push(lua_State* lua, PatternCommands::Type type);

/// Closes the metatable on top of the stack to scripts, and has its values print as `name`.
void SealMetatable(lua_State* lua, const char* name);

/// What an argument is held in during the call.
template <class T>
using Held = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

/// Calls `function` with the script's arguments, read as `Args`. Returns the number of results that it pushed.
template <class... Args>
int CallWithArguments(lua_State* lua, const auto& function) {
    std::tuple<Held<Args>...> arguments;
    [[maybe_unused]] int index = 0;
    std::apply([&](auto&... each) { (Read(lua, ++index, each), ...); }, arguments);
    if constexpr (std::is_void_v<decltype(std::apply(function, arguments))>) {
        std::apply(function, arguments);
        return 0;
    } else {
        Push(lua, std::apply(function, arguments));
        return 1;
    }
}

}  // namespace vf
