#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// The 64 bytes of the SHA3-512 digest (FIPS 202).
std::string Sha3Digest(std::string_view bytes);

/// AES-128 in cipher-block chaining. Padding stays in the result. Nothing unless the key and the vector are 16 bytes
/// each and the cipher text is a whole number of blocks.
std::optional<std::string> DecryptAes(std::string_view cipherText, std::string_view key, std::string_view vector);

/// Bytes fit for a secret. They come from the system, never from the game's seedable source.
std::string SecretBytes(size_t count);

}  // namespace vf
