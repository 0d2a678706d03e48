/*
 * Signs the player in through coroutines: SignIn reports to a callback, SignInFor adds the message
 * and log entry of a failure, and SignInAsync does the work. The last requests an ID token, waits
 * until OnGamesServiceLogin has left one in pendingIdToken, and hands it to Authenticate. A
 * refused login leaves kFailedToken in the same place, so it ends the wait too.
 */
#include <stdexcept>
#include <utility>

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/locale/locale.h"
#include "platform/services/local_account.h"
#include "progress/save/save_manager.h"

namespace vf {

Task<bool> SaveManager::SignIn(std::function<void(bool)> callback) {
    GameState::debugMessage = Locale::Text("online.signingIn");
    const bool signedIn = co_await SignInFor("Sign in");
    callback(signedIn);
    co_return signedIn;
}

Task<bool> SaveManager::SignInFor(std::string_view errand) {
    if (co_await SignInAsync()) co_return true;
    GameState::debugMessage = Locale::Text("online.signInFailed");
    Log::Warn("{} failed.", errand);
    co_return false;
}

Task<bool> SaveManager::SignInAsync() {
    if (HasAuthToken()) co_return true;
    if (!LocalAccount::IsSignedIn()) {
        // The stored marker stops this attempt but is cleared in the same step, so it does not
        // stop the next one.
        if (std::exchange(save.authToken, {}) == kFailedToken) co_return false;
        LoginGamesService();
        co_await Until([] { return !pendingIdToken.empty(); });
        // Emptying the slot makes a later sign-in wait for its own answer instead of taking this
        // one.
        if (!Authenticate(std::exchange(pendingIdToken, {}))) co_return false;
    }
    Log::Info("PlayerID: ...");
    save.authToken = LocalAccount::PlayerId();
    GameState::freshToken = true;
    co_return true;
}

void SaveManager::LoginGamesService() { OnGamesServiceLogin(LocalAccount::RequestIdToken()); }

void SaveManager::OnGamesServiceLogin(const std::optional<std::string>& idToken) {
    pendingIdToken = idToken.value_or(std::string(kFailedToken));
    if (!idToken) Log::Warn("Unsuccessful login");
}

bool SaveManager::Authenticate(const std::string& idToken) try {
    if (idToken == kFailedToken) return false;
    LocalAccount::SignIn(idToken);
    Log::Info("Sign-in successful.");
    return true;
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return false;
}

}  // namespace vf
