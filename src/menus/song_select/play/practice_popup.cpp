/*
 * Offers up to four verses of the song's boss and keeps the choice in `GameState::PracticeVerse`,
 * where a negative number means none. `Toggle` and `Choose` both end in `ShowChoice`, which marks
 * the chosen button and decides whether the start button can be pressed.
 */
#include "menus/song_select/play/practice_popup.h"

#include <string_view>

#include <fmt/core.h>

#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/scene/describe.h"
#include "platform/ui/button.h"

namespace vf {
namespace {

/// A fifth verse has no button.
constexpr int kVerseButtons = 4;

// Object names count from 1, so verse 0 with "Button" is "V1Button".
Object& PartOf(const Object& pane, int verse, std::string_view part) {
    return pane.Child(fmt::format("V{}{}", verse + 1, part));
}

}  // namespace

void PracticePopup::Describe(Schema<PracticePopup>& s) { s.Field("pane", &PracticePopup::pane); }

void PracticePopup::Toggle(const SongData& song) {
    Owner().SetActive(!Owner().IsActive());
    const int verses = Boss::VersesOf(song.Boss).MaxVerses();
    for (int verse = 0; verse < kVerseButtons; ++verse) {
        // With three verses, verse 3 fails 3 < 3 and shows its "Off" part instead.
        PartOf(*pane, verse, "Button").SetActive(verse < verses);
        PartOf(*pane, verse, "Off").SetActive(verse >= verses);
    }
    ShowChoice();
}

void PracticePopup::Choose(int verse) {
    GameState::PracticeVerse = verse;
    ShowChoice();
}

void PracticePopup::ShowChoice() {
    for (int verse = 0; verse < kVerseButtons; ++verse)
        PartOf(*pane, verse, "Button/Chosen").SetActive(verse == GameState::PracticeVerse);
    // Without a verse the run would end in the results, as if it counted.
    pane->Get<Button>("Start")->interactable = GameState::PracticeVerse >= 0;
}

}  // namespace vf
