/*
 * Deletes this device's data once a button has been held for five seconds. DeleteInit brings up
 * that button, DeletePressed notes the time, and UpdateDeletion, called while the panel is open,
 * fills the progress image and starts DeleteAndLeave when it is full. That routine begins the
 * scene change, waits out the transition, deletes the files and then resets the state in memory.
 */
#include <filesystem>
#include <system_error>

#include "core/gates/scene_change.h"
#include "core/gates/transition_gates.h"
#include "core/state/game_state.h"
#include "menus/options/options_manager.h"
#include "platform/base/log.h"
#include "platform/locale/locale.h"
#include "platform/novel/variables.h"
#include "platform/services/local_account.h"
#include "platform/storage/files.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr float kDeleteHoldSeconds = 5;

/// Also the unreadable ones that were set aside under longer names; never the player's own charts.
bool IsSaveFile(const std::filesystem::path& file) {
    // Paths are compared as text, so these have to be written in the same form as the entries
    // listed from DataFolder().
    for (const auto& save : {SaveManager::path(), SaveManager::backupPath(), SaveManager::emergencyBackupPath(),
                             SaveManager::deepBackupPath(), StoryVariables::GlobalsPath()})
        if (file == save || file.string().starts_with(save.string() + ".unreadable")) return true;
    return false;
}

void DeleteFiles() {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), error)) {
        const std::filesystem::path& file = entry.path();
        // The name is tested first, so other files never reach the removal. A failure is logged
        // and the loop goes on.
        if (IsSaveFile(file) && !std::filesystem::remove(file, error))
            Log::Error("{} could not be deleted: {}", file.string(), error.message());
    }
    if (!LocalAccount::Delete()) Log::Error("The sign-in could not be deleted.");
}

/// What outlasts a scene would otherwise find its way into the new save.
void ForgetPlayer() {
    GameState::SelectedEvent = nullptr;
    GameState::Folder = "None";
    GameState::CachedFolder = "n/a";
    GameState::StoryBattle = GameState::Tutorial = GameState::freshToken = false;
    GameState::Ending = 0;
    GameState::conquerorSongCodes.clear();
    // Both loads run after DeleteFiles, so that they cannot bring back what the deleted files
    // held.
    GameState::loadSettings();
    Wardrobe::loadOutfitData();
}

}  // namespace

void OptionsManager::DeleteInit() {
    appleDeleteButton->SetActive(false);
    appleDeleteButton2->SetActive(true);
}

void OptionsManager::DeletePressed() {
    // A new press starts from zero; earlier holds do not add up.
    deletePressedTime = Time::Now();
    GameState::debugMessage = Locale::Text("options.keepHolding");
}

void OptionsManager::DeleteReleased() {
    // Below zero means not held, which stops UpdateDeletion. ToggleOptions calls this too, so
    // opening or closing the panel ends a hold.
    deletePressedTime = -1;
    deleteProgress->fill = 0;
    GameState::debugMessage.clear();
}

void OptionsManager::UpdateDeletion() {
    // A button still held keeps the image full, so without the check for a scene change the
    // deletion would start again on the next frame.
    if (deletePressedTime < 0 || SceneChange::IsUnderWay()) return;
    // After 2 seconds the fill is 0.4. The clamp makes it exactly 1 at the end, which the
    // comparison below relies on.
    deleteProgress->fill = Clamp01((Time::Now() - deletePressedTime) / kDeleteHoldSeconds);
    if (deleteProgress->fill == 1) Start(DeleteAndLeave());
}

Routine OptionsManager::DeleteAndLeave() {
    // Stays up for good, since the scene is being left.
    blocker->SetActive(true);
    SceneChange::Begin("TitleScreen");
    // The screen behind the panel uses the old records up to its last frame.
    co_await Seconds(TransitionGates::transitionTime);
    DeleteFiles();
    ForgetPlayer();
}

}  // namespace vf
