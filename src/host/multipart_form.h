#pragma once

#include <optional>
#include <string_view>

namespace vf::host {

/// The value of the first field called `name` in a multipart/form-data body, whose boundary `contentType` gives; none
/// when the body is not such a form or lacks the field. The value views `body`.
std::optional<std::string_view> FormField(std::string_view contentType, std::string_view body, std::string_view name);

}  // namespace vf::host
