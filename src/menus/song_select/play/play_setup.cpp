/*
 * Takes the player from the play button to the song. `Begin` settles the kind of payment and opens
 * the practice popup or goes straight to `Confirm`, which pays and then opens the challenges or
 * fires `onReady`. `ChooseChallenge` ends the challenge branch with that same event.
 */
#include "menus/song_select/play/play_setup.h"

#include <utility>

#include "core/state/game_state.h"
#include "menus/battle_setup/stat_ranks.h"
#include "menus/challenges/challenge_popup.h"
#include "menus/song_select/play/boost_picker.h"
#include "menus/song_select/play/practice_popup.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

bool IsFreePlay() { return GameState::Tutorial || GameState::GameMode == "practice"; }

/// Gold buys no boost.
int CoinzForBoosts() { return Wardrobe::BronzeCoinz() + Wardrobe::SilverCoinz(); }

}  // namespace

void PlaySetup::Describe(Schema<PlaySetup>& s) {
    s.Field("boosts", &PlaySetup::boosts);
    s.Field("playPopup", &PlaySetup::playPopup);
    s.Field("practicePopup", &PlaySetup::practicePopup);
    s.Field("challengePopup", &PlaySetup::challengePopup);
    s.Field("noCoinzPopup", &PlaySetup::noCoinzPopup);
    s.Field("fPopup", &PlaySetup::fPopup);
}

// The exchange uses up the confirmation whatever the outfit's rank, so the next play is warned
// afresh.
bool PlaySetup::PassFWarning() {
    if (std::exchange(fConfirmed, false) || !HasRankF(Wardrobe::Outfit())) return true;
    ToggleFWarning();
    return false;
}

void PlaySetup::AcceptFWarning() {
    fConfirmed = true;
    fPopup->SetActive(false);
}

void PlaySetup::Clear() {
    selectedCoinz = Payment::None;
    GameState::PracticeVerse = -1;
    GameState::CurrentChallenge.reset();
}

void PlaySetup::Begin() {
    selectedCoinz = IsFreePlay() ? Payment::Free : Payment::Coinz;
    // Practice starts from its popup without paying, so the last play's payment must not reach it.
    if (IsFreePlay()) GameState::ForgetPayment();
    // The tutorial is free too, yet skips the popup and passes through `Confirm` with
    // `Payment::Free`.
    IsFreePlay() && !GameState::Tutorial ? practicePopup->Toggle(*GameState::CurrentSongData) : Confirm();
}

void PlaySetup::Confirm() {
    playPopup->Close();
    // Asked before paying, so that no coins go on a challenge that cannot be shown.
    if (IsChallengePlay() && !challengePopup->CanOpen()) return;
    if (BuyPlay(selectedCoinz, boosts->selectedBoost)) return IsChallengePlay() ? challengePopup->Open() : onReady();
    // At boost 3 with one bronze and one silver coin, 2 < 3 opens the popup, however much gold
    // there is.
    const bool lacksCoinz = selectedCoinz == Payment::Coinz && CoinzForBoosts() < boosts->selectedBoost;
    lacksCoinz ? noCoinzPopup->SetActive(true) : onRefused();
}

void PlaySetup::ChooseChallenge(int buttonID) {
    if (buttonID >= 0) {
        const Challenge* challenge = challengePopup->Offered(buttonID);
        // An id without an offer leaves the play waiting, with no `onReady`.
        if (!challenge) return;
        GameState::CurrentChallenge = *challenge;
        Wardrobe::Outfit().calculateSongMods(*GameState::CurrentSongData, *GameState::CurrentChart);
    }
    onReady();
}

void PlaySetup::ToggleCoinPopup(bool canPlay) {
    if (playPopup->IsOpen()) return playPopup->Close();
    // Must come before `Open`, whose returned payment it would otherwise wipe.
    Clear();
    selectedCoinz = playPopup->Open(canPlay && !IsFreePlay());
    noCoinzPopup->SetActive(Wardrobe::TotalCoinz() <= 0);
}

}  // namespace vf
