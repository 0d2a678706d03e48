#pragma once

#include <string>

#include "platform/reflect/value.h"

namespace vf {

/// A value as JSON text, for a page's script to read: numbers in their shortest decimal form, null for those JSON has
/// none of (infinities, NaN), a map's keys in their order. Text stays UTF-8 but for the characters JSON escapes.
std::string ToJson(const Value& value);

}  // namespace vf
