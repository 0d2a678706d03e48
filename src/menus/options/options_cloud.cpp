/*
 * Runs the cloud operations of the options panel. Saving, loading and signing in each start
 * Attend, which covers the screen and waits, while a callback deals with the outcome. The
 * callbacks uncover the screen first, on success and failure alike; Attend does so itself just
 * when the operation throws. Messages go to GameState::debugMessage, from which OnUpdate fills the
 * label.
 */
#include <exception>
#include <functional>
#include <utility>

#include "core/state/game_state.h"
#include "menus/options/options_manager.h"
#include "platform/base/log.h"
#include "platform/locale/locale.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void OptionsManager::CloudSave() {
    Start(
        Attend(SaveManager::CloudSave(std::bind_front(&OptionsManager::CloudSaveCallback, this)), "online.saveFailed"));
}

void OptionsManager::CloudLoad() {
    Start(
        Attend(SaveManager::CloudLoad(std::bind_front(&OptionsManager::CloudLoadCallback, this)), "online.loadFailed"));
}

void OptionsManager::SignInApple() {
    Start(Attend(SaveManager::SignIn(std::bind_front(&OptionsManager::SignInCallback, this)), "online.signInFailed"));
}

void OptionsManager::CloudUndo() {
    // Runs to its end within the call, so there is no blocker and no callback.
    SaveManager::CloudUndo();
    OfferUndo(false);
    Wardrobe::loadOutfitData();
}

// The key is a view held across the wait, so its text has to outlive the routine, as the literals
// passed above do.
Routine OptionsManager::Attend(Task<bool> operation, std::string_view failureKey) {
    blocker->SetActive(true);
    try {
        // The result is dropped here because the callback acts on it.
        co_await operation;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        GameState::debugMessage = Locale::Text(failureKey);
        blocker->SetActive(false);
    }
}

void OptionsManager::CloudSaveCallback(bool success) {
    blocker->SetActive(false);
    if (!success) return;
    // The flag and the time are set before SaveData, so that they are part of what it stores.
    SaveManager::save.HasCloudSaved = true;
    SaveManager::logCloudTime();
    SaveManager::SaveData();
    OfferUndo(false);
    cloudSaveButton->SetActive(false);
    cloudCompleteButton->SetActive(true);
    GameState::debugMessage = Locale::Text("online.saved");
}

void OptionsManager::CloudLoadCallback(const std::optional<std::string>& data) {
    blocker->SetActive(false);
    // Without data the panel stays as it was, and no message is set.
    if (!data) return;
    if (!SaveManager::InstallCloudCopy(*data)) {
        GameState::debugMessage = Locale::Text("online.loadFailed");
        return Log::Warn("Cloud Load failed.");
    }
    OfferUndo(true);
    // Cleared once the copy is installed, so that a failed load leaves the codes alone.
    GameState::conquerorSongCodes.clear();
    GameState::debugMessage = Locale::Text("online.loaded");
}

void OptionsManager::SignInCallback(bool success) {
    blocker->SetActive(false);
    if (!success) return;
    SaveManager::SaveData();
    GameState::debugMessage = Locale::Text("online.signedIn");
    appleSignInButton->SetActive(false);
    appleDeleteButton->SetActive(true);
}

// Loading and undoing take turns: one of the two buttons shows at a time.
void OptionsManager::OfferUndo(bool offered) {
    cloudLoadButton->SetActive(!offered);
    cloudUndoButton->SetActive(offered);
}

}  // namespace vf
