#pragma once

#include <span>
#include <string_view>

#include "platform/reflect/type.h"
#include "platform/reflect/value.h"

namespace vf {

/// Calls the operation that ends `path`, on the part of `item` that the rest of it leads to (see `Type::Get`).
/// Throws `LoadError`.
Value CallOnPart(const Type& type, void* item, std::span<const std::string_view> path, std::span<const Value> arguments,
                 Object* holder);

}  // namespace vf
