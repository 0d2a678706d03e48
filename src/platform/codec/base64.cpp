/*
 * Converts between bytes and padded Base64 with OpenSSL's block functions. Decoding checks the
 * text first and corrects the length afterwards.
 */
#include "platform/codec/base64.h"

#include <algorithm>
#include <climits>

#include <openssl/evp.h>

namespace vf {
namespace {

bool IsDigit64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // OpenSSL would let blanks and misplaced padding through, and it counts the padding as data.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || text.size() > INT_MAX) return std::nullopt;
    // Digits only before the padding: "A===" fails because "A=" remains.
    if (!std::all_of(text.begin(), text.end() - padding, IsDigit64)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    // "TQ==" decodes to 3 bytes, of which 2 are padding, leaving 1.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace vf
