/*
 * Wraps OpenSSL's digest, AES decryption and random generator so that they take and return strings
 * holding raw bytes. Decryption reports failure by an empty optional, while the other two throw,
 * since their failure lies with the library or system and not with the input.
 */
#include "platform/codec/crypto.h"

#include <climits>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/base/owned.h"

namespace vf {
namespace {

constexpr size_t kDigestBytes = 64;
constexpr size_t kAesBlockBytes = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Sha3Digest(std::string_view bytes) {
    std::string digest(kDigestBytes, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha3_512(), nullptr) != 1)
        throw std::runtime_error("SHA3-512 is not available");
    return digest;
}

std::optional<std::string> DecryptAes(std::string_view cipherText, std::string_view key, std::string_view vector) {
    if (key.size() != kAesBlockBytes || vector.size() != kAesBlockBytes) return std::nullopt;
    if (cipherText.size() % kAesBlockBytes != 0 || cipherText.size() > INT_MAX) return std::nullopt;

    // Freed on each return below. A null context is caught by the first operand of the chain.
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
    std::string plainText(cipherText.size(), '\0');
    int size = static_cast<int>(cipherText.size());
    // The order matters: key and vector first, then padding off, then the data. With padding on,
    // OpenSSL would hold back the last block for a final call; with it off, 32 bytes in give 32
    // bytes out at once. A wrong key of the right length yields other bytes, not an empty result.
    const bool decrypted = cipher &&
                           EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, In(key), In(vector)) == 1 &&
                           EVP_CIPHER_CTX_set_padding(cipher.get(), 0) == 1 &&
                           EVP_DecryptUpdate(cipher.get(), Out(plainText), &size, In(cipherText), size) == 1;
    if (!decrypted) return std::nullopt;
    return plainText;
}

std::string SecretBytes(size_t count) {
    std::string bytes(count, '\0');
    // Throws instead of returning the zero-filled string.
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("The system has no randomness");
    return bytes;
}

}  // namespace vf
