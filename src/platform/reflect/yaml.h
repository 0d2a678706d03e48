#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/value.h"

namespace vf {

/// Throws `LoadError` for malformed text. Every value remembers `file` and its line. Safe on any thread.
Value ParseYaml(const std::string& text, const std::string& file);

/// Parses a packaged file.
Value LoadYaml(std::string_view path);

}  // namespace vf
