#pragma once

#include "platform/reflect/value.h"

struct lua_State;

namespace vf {

/// A table with an element 1, or with nothing in it, becomes a list.
Value ValueFromLua(lua_State* lua, int index);
void PushValue(lua_State* lua, const Value& value);

}  // namespace vf
