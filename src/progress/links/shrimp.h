#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// Decrypts the payloads of arcade links with the `arcade_link_key` setting.
class Shrimp {
public:
    /// Nothing when the key is not set, or the payload or the vector is malformed.
    static std::optional<std::string> de(std::string_view base64, std::string_view vector);
};

}  // namespace vf
