/*
 * Binds the names used in story scripts to functions that open and close areas and chapters, and
 * that hand out rewards. The opening commands clear the stage and set the story mode; the closing
 * ones stop the script and give control back to the map or hub. EndChapter also moves the progress
 * from the script's variables into the save, and picks what follows from the result.
 */
#include "story/story_commands.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/commands.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/novel/stage/novel_stage.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/setup_game.h"
#include "story/story_mode.h"

namespace vf {
namespace {

constexpr int kFinalChapter = kChapterCount - 1;

/// The chapter in which Zadadu is lost and found, and its parts that do so.
constexpr int kTwinsChapter = 3;
// Pairs of finished parts and the status they bring. Other counts, such as 2 or 3, leave the
// status as it is.
constexpr std::pair<int, MetaStatus> kTwinsTurns[] = {{1, MetaStatus::HITORI}, {4, MetaStatus::BOTH}};

// The function is a template argument, so each use yields a plain function of the signature that
// `Commands::Add` is given, and the call's arguments are ignored.
template <void (*command)()>
void WithoutArguments(const CommandCall&) {
    command();
}

void ClearStageFor(StoryMode mode) {
    Novel::Player().Reset();
    Novel::Player().HidePrinters();
    Novel::HideUI(kMapUI);
    Novel::Stage().HideAllCharacters();
    SetStoryMode(mode);
}

// `backToMap` is passed by value, so EndArea can hand in ArchivesArea itself although it is
// cleared here first.
void EndConversation(bool backToMap) {
    GameState::ArchivesArea = false;
    Novel::Player().HidePrinters();
    if (backToMap) Novel::ShowUI(kMapUI);
    Novel::Stage().HideAllCharacters();
    Novel::Player().Stop();
    SetStoryMode(StoryMode::Hub);
}

// A chapter whose variable is unset keeps its saved progress. With G_chapter_3 at 1, the save's
// count for chapter 3 becomes 1 and the status HITORI.
void StoreProgress() {
    for (int chapter = 0; chapter < kFinalChapter; ++chapter) {
        const std::optional<int> progress = Novel::Variables().Number(ChapterVariable(chapter));
        if (!progress) continue;
        ChapterProgress(chapter) = *progress;
        for (const auto& [part, status] : kTwinsTurns)
            if (chapter == kTwinsChapter && *progress == part) SaveManager::SetMetaStatus(status);
    }

    // One finished part gives 2 + 1 = 3, kSecondPartDue, and two give kEndingDue. The maximum
    // keeps a replay from lowering a save that has reached kEndingSeen.
    const int finished = Novel::Variables().Number(ChapterVariable(kFinalChapter)).value_or(0);
    // Without this return, ending any earlier chapter would raise Chapter6Ready to 2 and so count
    // the final chapter as running.
    if (finished < 1) return;
    Save& save = SaveManager::save;
    save.Chapter6Progress = std::max(finished, save.Chapter6Progress);
    save.Chapter6Ready = std::max(kFirstPartDue + finished, save.Chapter6Ready);
}

}  // namespace

void AddStoryCommands() {
    Commands::Add("StartArea", WithoutArguments<StartArea>);
    Commands::Add("EndArea", WithoutArguments<EndArea>);
    Commands::Add("StartChapter", WithoutArguments<StartChapter>);
    Commands::Add("EndChapter", WithoutArguments<EndChapter>);
    Commands::Add("EndLostData", WithoutArguments<EndLostData>);
    Commands::Add("StageBattle", WithoutArguments<StageBattle>);
    Commands::Add("StoryCalibration", WithoutArguments<StoryCalibration>);
    Commands::Add("FinalizeInitialization", WithoutArguments<SetupGame::FinalizeInitialization>);
    Commands::Add("ClearBonus",
                  [](const CommandCall& call) { ClearBonus(call.Text("Name"), call.Integer("Amount").value_or(1)); });
}

void StartArea() {
    ClearStageFor(StoryMode::Area);
    Novel::Variables().Set("viewpoint", "0");
}

void StartChapter() {
    ClearStageFor(StoryMode::Chapter);
    Novel::Audio().StopMusic();
}

void EndArea() {
    SaveStory();
    EndConversation(GameState::ArchivesArea);
}

// Shows the map whatever ArchivesArea holds, and does not save.
void EndLostData() { EndConversation(true); }

void EndChapter() {
    Save& save = SaveManager::save;
    // Has to come before SaveStory, so that the new progress is written, and before the branches
    // below, which read the Chapter6Ready that it may have raised.
    StoreProgress();
    save.ContinueChapter.clear();
    save.ContinuePost = false;
    SaveStory();

    if (save.Chapter6Ready == kSecondPartDue) {
        GameState::VNScript = InSavedLanguage("chapter6_2");
        Novel::Player().Play(GameState::VNScript);
    } else if (save.Chapter6Ready == kEndingDue) {
        Novel::Player().Stop();
        GameState::Ending = 1;
        SceneChange::Begin("TitleScreen", {.hideBanner = false, .songState = SongState::Keep});
    } else {
        ReturnToHub();
    }
}

void StoryCalibration() {
    Novel::ShowUI("CalibrationUI");
    Novel::Variables().Set("StoryCalibrationOn", "1");
}

// The two coinz names must match exactly, while "outfit" may stand anywhere in the name.
// "outfit,Stage" splits into two fields, of which the second is looked up; an outfit that is not
// found is passed over, but a missing name throws before anything is saved.
void ClearBonus(const std::string& name, int amount) {
    if (name == "silver" || name == "Silver COINZ") {
        Wardrobe::addSilverCoinz(amount);
    } else if (name == "gold" || name == "Gold COINZ") {
        Wardrobe::addGoldCoinz(amount);
    } else if (Contains(name, "outfit")) {
        const auto fields = Split(name, ',');
        if (fields.size() < 2) throw std::invalid_argument("an outfit is named as \"outfit,Name\"");
        if (Outfit* outfit = Wardrobe::FirstOutfitNamed(fields[1])) outfit->unlock();
    } else {
        Wardrobe::addDrops({{name, amount}});
    }
    Wardrobe::saveWardrobeData();
}

}  // namespace vf
