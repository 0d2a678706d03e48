#pragma once

struct lua_State;

// The three steps of giving a script its globals.
namespace vf {

class PatternCommands;
class VerixDanmakuBase;

/// The opaque types `LunaGameObject` and `LunaDanmakuPrefab` (script_values.cpp).
void RegisterHandleTypes(lua_State* lua);
/// `self`, of the type `LunaDanmaku` (script_commands.cpp).
void RegisterCommands(lua_State* lua, PatternCommands& commands);
/// All the rest (script_globals.cpp).
void RegisterGlobals(lua_State* lua, VerixDanmakuBase& engine);

}  // namespace vf
