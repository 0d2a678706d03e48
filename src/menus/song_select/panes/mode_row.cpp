/*
 * Keeps the game mode and the row of mode buttons in step. Open settles the mode for a fresh
 * screen, Choose changes it, and Refresh redraws the buttons from GameState. Choose draws nothing,
 * so Refresh has to follow it for a new mode to show.
 */
#include "menus/song_select/panes/mode_row.h"

#include "core/state/game_state.h"
#include "menus/song_select/song_offer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace vf {

void ModeRow::Describe(Schema<ModeRow>& s) {
    s.Field("modeButtons", &ModeRow::modeButtons);
    s.Field("eventHeader", &ModeRow::eventHeader);
    s.Field("eventHeaderText", &ModeRow::eventHeaderText);
    s.Field("eventHeaders", &ModeRow::eventHeaders);
    s.Field("standardButton", &ModeRow::standardButton);
    s.Field("practiceButton", &ModeRow::practiceButton);
    s.Field("challengeButton", &ModeRow::challengeButton);
    s.Field("angelButton", &ModeRow::angelButton);
    s.Field("angelHelpButton", &ModeRow::angelHelpButton);
    s.Field("angelButtonOn", &ModeRow::angelButtonOn);
    s.Field("angelButtonOff", &ModeRow::angelButtonOff);
    s.Field("angelPopup", &ModeRow::angelPopup);
}

void ModeRow::Open() {
    const CrownEvent* event = GameState::SelectedEvent.get();
    // An event forces the challenge mode without touching GameModeMemory, so the player's own mode
    // is back when the screen opens without an event.
    GameState::GameMode = event ? "challenge" : GameState::GameModeMemory;
    modeButtons->SetActive(!event);
    eventHeader->SetActive(event);
    if (event) eventHeaderText->SetKey(eventHeaders.at(EventHeaderIndex(*event)));
}

void ModeRow::Choose(const std::string& mode) {
    // The comparison is with the current mode and works for each mode: choosing "practice" during
    // practice gives "standard".
    GameState::GameMode = GameState::GameModeMemory = mode == GameState::GameMode ? "standard" : mode;
}

void ModeRow::Refresh() {
    const bool offersAngel = !GameState::SelectedEvent && GameState::CurrentDifficulty == Difficulty::EASY;
    angelButton->Owner().SetActive(offersAngel);
    angelHelpButton->SetActive(offersAngel);
    if (!offersAngel && GameState::IsAngelMode()) {
        // Choose also overwrites the remembered mode, so a later Open does not bring angel mode
        // back.
        Choose(GameState::SelectedEvent ? "challenge" : "standard");
        angelPopup->SetActive(false);
    }

    const std::string& mode = GameState::GameMode;
    // Angel mode keeps the standard highlight lit and shows itself by the sprite of its own
    // button.
    standardButton->SetAlpha(mode == "standard" || mode == "angel" ? 1 : 0);
    practiceButton->SetAlpha(mode == "practice" ? 1 : 0);
    challengeButton->SetAlpha(mode == "challenge" ? 1 : 0);
    angelButton->sprite = GameState::IsAngelMode() ? angelButtonOn : angelButtonOff;
}

}  // namespace vf
