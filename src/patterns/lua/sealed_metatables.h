#pragma once

struct lua_State;

namespace vf {

/// `setmetatable` for scripts. It sets a copy of the metatable that no script can reach, so that what the collector
/// reads in it cannot change afterwards; `getmetatable` still gives the script's own table.
int SetSealedMetatable(lua_State* lua);

}  // namespace vf
