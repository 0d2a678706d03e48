#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vf {

template <class T>
class Schema;

/// The sign-in services. The account is a random secret in the data folder; copying that file to another device signs
/// in there as the same player.
class LocalAccount {
public:
    static void Describe(Schema<LocalAccount>& s);

    /// The games-services step: the id token, made on first use. Nothing when it cannot be read or stored.
    static std::optional<std::string> RequestIdToken();

    /// The authentication step. Throws std::runtime_error when the token is refused.
    static void SignIn(const std::string& idToken);

    static bool IsSignedIn() { return !playerId.empty(); }

    /// The same for a secret wherever it is used, and empty while signed out. It opens the player's cloud copy, so it
    /// must stay out of the log.
    static const std::string& PlayerId() { return playerId; }

    /// Signs out and deletes the secret: the next sign-in is a new player's. False when the file could not be deleted.
    static bool Delete();

    static std::filesystem::path SecretFile();

    /// For tests: make one of the two steps fail.
    static inline bool failIdToken = false;
    static inline bool failSignIn = false;

private:
    static inline std::string playerId;
};

}  // namespace vf
