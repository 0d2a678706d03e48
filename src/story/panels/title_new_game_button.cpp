/*
 * Takes the player from the title menu into the start script. A click starts `LeaveTitle`, which
 * plays the title script's own label if there is one, waits for it to end, hides the menu and
 * hands over to `StartNewGameAsync`. That one resets the engine, puts the player's name back and
 * plays the script in the selected language.
 */
#include "story/panels/title_new_game_button.h"

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/novel/novel.h"
#include "platform/novel/novel_setup.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/ui/novel_ui.h"
#include "platform/scene/describe.h"
#include "platform/ui/button.h"
#include "progress/save/save_manager.h"
#include "story/story_mode.h"

namespace vf {
namespace {

constexpr const char* titleLabel = "OnNewGame";

}  // namespace

void TitleNewGameButton::Describe(Schema<TitleNewGameButton>& s) {
    s.Field("startScriptName", &TitleNewGameButton::startScriptName);
    s.Operation("OnButtonClick", &TitleNewGameButton::OnButtonClick);
    s.Operation("StartNewGameAsync", &TitleNewGameButton::StartNewGameAsync);
}

void TitleNewGameButton::OnWake() {
    // Only an unset name is filled in. A name the scene sets to empty text stays empty, which
    // leaves the button dimmed and makes the click handler refuse.
    if (!startScriptName) startScriptName = NovelSetup::Get().startScript;
    Button& button = *Get<Button>();
    button.interactable = !startScriptName->empty();
    button.onClick.Listen(this, [this] { OnButtonClick(); });
}

void TitleNewGameButton::OnButtonClick() {
    if (startScriptName->empty()) return Log::Error("Can't start new game: specify start script name in the settings.");
    leaving = Restart(leaving, LeaveTitle());
}

Routine TitleNewGameButton::LeaveTitle() {
    // Takes the hub's buttons away, in case the menu is closed while the title script plays.
    SetStoryMode(StoryMode::Area);
    // Without a title script, or without this label in it, nothing plays and the menu closes at
    // once.
    const auto title = Script::Find(NovelSetup::Get().titleScript);
    if (title && title->labels.contains(titleLabel)) {
        Novel::Player().Play(title, titleLabel, Novel::SelectedLocale() == "ja");
        co_await Until([] { return !Novel::Player().IsPlaying(); });
    }
    Owner().GetInParents<NovelUI>()->SetVisible(false);
    StartNewGameAsync();
}

void TitleNewGameButton::StartNewGameAsync() {
    Novel::ResetState();
    // Set after the reset, so the script finds the name whatever the reset did to the variables.
    Novel::Variables().Set("Joker", SaveManager::save.JokerName);
    SetStoryMode(StoryMode::Chapter);
    GameState::SkipEnabled = false;
    GameState::VNScript = *startScriptName;
    // The suffix goes into `VNScript` itself, because `StageBattle` later saves that value as the
    // chapter to continue.
    if (Novel::SelectedLocale() == "ja") GameState::VNScript += Script::kJapaneseSuffix;
    Novel::Player().Play(GameState::VNScript);
}

}  // namespace vf
