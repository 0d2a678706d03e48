#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// Compresses into one zlib stream (RFC 1950).
std::string Deflate(std::string_view bytes);

/// Compresses into one gzip member (RFC 1952), as HTTP's gzip coding has it.
std::string Gzip(std::string_view bytes);

/// Nothing unless `stream` is exactly one intact zlib stream of at most `maxBytes` of content.
std::optional<std::string> Inflate(std::string_view stream, size_t maxBytes);

}  // namespace vf
