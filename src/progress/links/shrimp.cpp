/*
 * Turns the Base64 text of an arcade link back into its payload.
 */
#include "progress/links/shrimp.h"

#include "platform/assets/product_settings.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"

namespace vf {

std::optional<std::string> Shrimp::de(std::string_view base64, std::string_view vector) {
    const auto cipherText = DecodeBase64(base64);
    if (!cipherText) return std::nullopt;
    auto text = DecryptAes(*cipherText, ProductSettings::Text("arcade_link_key"), vector);
    // Strips the zero bytes at the end. If there is nothing else, `npos` + 1 wraps to 0 and the
    // text becomes empty.
    if (text) text->erase(text->find_last_not_of('\0') + 1);
    return text;
}

}  // namespace vf
