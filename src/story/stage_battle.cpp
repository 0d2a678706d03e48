/*
 * Leads from a running story script into a battle. `StageBattle` stops the script, records in the
 * save where the story stands, and reads the song, performer, folder and outfit from script
 * variables. The tutorial song goes straight to the battle scene, while other songs open the
 * selection screen.
 */
#include "core/chart/song_data.h"
#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/scene/world.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/setup_game.h"
#include "story/story_battle_select.h"
#include "story/story_commands.h"
#include "story/story_mode.h"

namespace vf {
namespace {

// An unset variable and one set to empty text both give the fallback.
std::string VariableOr(std::string_view name, const std::string& fallback) {
    const std::string value = Novel::Variables().Text(name);
    return value.empty() ? fallback : value;
}

void RememberChapter() {
    GameState::StoryBattle = true;
    // Relies on `VNScript` still naming the chapter, so the player may be stopped and the state
    // reset before this, but no other script may be started.
    SaveManager::save.ContinueChapter = GameState::VNScript;
    SaveManager::save.ContinuePost = false;
    SaveStory();
}

void ChoosePerformer() {
    const std::string character = VariableOr("stageBattleCharacter", "Grace");
    const std::string folder = VariableOr("stageBattleFolder", character);
    // Used up once read. Otherwise a later battle that names only a character would still borrow
    // this one's folder instead of falling back to that character's own.
    Novel::Variables().Set("stageBattleFolder", "");
    Wardrobe::setTempOutfit(character, VariableOr("stageBattleOutfit", "Stage"));

    // The twins share one folder.
    GameState::BorrowFolder(folder == "Hitori" ? "Zadadu" : folder);
}

}  // namespace

void StageBattle() {
    Novel::Player().Stop();
    GameState::Reset();
    // Follows the reset, so that `StoryBattle` is set afterwards and stays set.
    RememberChapter();

    const std::string songCode = Novel::Variables().Text("stageBattleSong");
    GameState::ChooseSong(World::First<SetupGame>()->FindSong(songCode));
    ChoosePerformer();
    // Needs the song, its chart and the outfit, so it comes after both choices above.
    Wardrobe::Outfit().calculateSongMods(*GameState::CurrentSongData, *GameState::CurrentChart);

    if (songCode != "tutorial") return World::First<StoryBattleSelect>()->initSong();
    GameState::Tutorial = true;
    GameState::ForgetPayment();
    SceneChange::Begin("RhythmGame", {.hideBanner = false, .songState = SongState::Keep});
}

}  // namespace vf
