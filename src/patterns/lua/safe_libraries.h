#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace vf {

/// Opens base, math, string, table, coroutine and bit32 in a `LuaSandbox`, less whatever would reach outside it or
/// could run on where the sandbox cannot interrupt it.
void OpenSafeLibraries(lua_State* lua);

/// Compiles source text, and never byte code, paying for the parser's work first. A Lua error when it is malformed.
void PushChunk(lua_State* lua, std::string_view text, const std::string& name);

}  // namespace vf
