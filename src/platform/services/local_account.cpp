/*
 * Keeps the account as one random secret, stored as Base64 text. RequestIdToken makes the file if
 * there is none and returns its text; SignIn decodes that and hashes it into the player id, which
 * is held in memory, so each run signs in anew.
 */
#include "platform/services/local_account.h"

#include <stdexcept>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"
#include "platform/reflect/schema.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

constexpr size_t kSecretBytes = 32;
constexpr size_t kPlayerIdBytes = 24;

}  // namespace

void LocalAccount::Describe(Schema<LocalAccount>& s) {
    s.Field("failIdToken", &failIdToken);
    s.Field("failSignIn", &failSignIn);
    s.Operation("IsSignedIn", &IsSignedIn);
}

std::optional<std::string> LocalAccount::RequestIdToken() {
    if (failIdToken) return std::nullopt;
    try {
        // A file that is there but unreadable may be mended; replacing it would lose the account for good.
        if (!std::filesystem::exists(SecretFile()))
            ReplaceFile(SecretFile(), EncodeBase64(SecretBytes(kSecretBytes)) + "\n");
    } catch (const std::runtime_error& error) {
        // A filesystem_error from the existence check is a runtime_error too, and ends here.
        Log::Error("Could not make the account: {}", error.what());
        return std::nullopt;
    }
    std::string token(Trim(ReadFile(SecretFile()).value_or("")));
    if (token.empty()) return std::nullopt;
    return token;
}

void LocalAccount::SignIn(const std::string& idToken) {
    if (failSignIn) throw std::runtime_error("The sign-in was refused");
    // Text that does not decode becomes an empty secret, which the size check then refuses.
    const std::string secret = DecodeBase64(idToken).value_or("");
    if (secret.size() != kSecretBytes) throw std::runtime_error("The account's secret is damaged");
    // 24 bytes make exactly 32 Base64 characters, without padding.
    playerId = EncodeBase64(Sha3Digest(secret).substr(0, kPlayerIdBytes));
}

bool LocalAccount::Delete() {
    // Cleared first, so the player is signed out even if the file stays. Removing a missing file
    // sets no error and counts as success.
    playerId.clear();
    std::error_code error;
    std::filesystem::remove(SecretFile(), error);
    return !error;
}

std::filesystem::path LocalAccount::SecretFile() { return DataFolder() / "account.secret"; }

}  // namespace vf
