#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// The standard alphabet, with padding and without line breaks.
std::string EncodeBase64(std::string_view bytes);

/// Nothing unless the whole text is padded Base64 of the standard alphabet.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace vf
