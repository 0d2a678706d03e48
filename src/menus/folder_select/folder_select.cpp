/*
 * Runs the folder hub: waking draws what the save and the wardrobe allow, starting clears earlier
 * selections and takes over the music, and each update fades that music and redraws after a new
 * wardrobe load. A choice of folder, tutorial or chapter first writes its selection into
 * GameState, the wardrobe or the save, and then leaves through GoToNextScene. These choices do
 * nothing while SceneChange blocks input, so a second click cannot alter the selection of a change
 * already under way.
 */
#include "menus/folder_select/folder_select.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/chart/song_data.h"
#include "core/chart/song_list.h"
#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/options/options_manager.h"
#include "menus/widgets/railroad_element.h"
#include "platform/audio/audio_source.h"
#include "platform/novel/novel.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/story_mode.h"

namespace vf {

void FolderSelect::Describe(Schema<FolderSelect>& s) {
    s.Field("music", &FolderSelect::music);
    s.Field("optionsManager", &FolderSelect::optionsManager);
    s.Field("tutorialSongData", &FolderSelect::tutorialSongData);
    s.Field("defaultLayout", &FolderSelect::defaultLayout);
    s.Field("chapter6Layout", &FolderSelect::chapter6Layout);
    s.Field("c6ConfirmationPopup", &FolderSelect::c6ConfirmationPopup);
    s.Field("zadaduFolderImage", &FolderSelect::zadaduFolderImage);
    s.Field("zadaduFolderSprite", &FolderSelect::zadaduFolderSprite);
    s.Field("hitoriFolderSprite", &FolderSelect::hitoriFolderSprite);
    s.Field("metaStatusButtons", &FolderSelect::metaStatusButtons);
    s.Field("eventPopup", &FolderSelect::eventPopup);
    s.Field("eventHelpPopup", &FolderSelect::eventHelpPopup);
    s.Field("eventButtonSprite", &FolderSelect::eventButtonSprite);
    s.Field("eventButtonText", &FolderSelect::eventButtonText);
    s.Field("eventButtonOff", &FolderSelect::eventButtonOff);
    s.Field("eventButtonOn", &FolderSelect::eventButtonOn);
    s.Field("noMirrorEphemeral", &FolderSelect::noMirrorEphemeral);
    s.Field("normalEphemeral", &FolderSelect::normalEphemeral);
    s.Field("noIgnition", &FolderSelect::noIgnition);
    s.Field("selectedEvent", &FolderSelect::selectedEvent);
    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    s.Operation("selectFolder", &FolderSelect::selectFolder);
    s.Operation("selectTutorial", &FolderSelect::selectTutorial);
    s.Operation("c6Confirmation", &FolderSelect::c6Confirmation);
    s.Operation("chapterSix", &FolderSelect::chapterSix);
    s.Operation("setMetaStatus", &FolderSelect::setMetaStatus);
    s.Operation("GoToNextScene", &FolderSelect::GoToNextScene);
    s.Operation("toggleEventPopup", &FolderSelect::toggleEventPopup);
    s.Operation("toggleEventUnlockPopup", &FolderSelect::toggleEventUnlockPopup);
    s.Operation("viewEvent", &FolderSelect::viewEvent);
    s.Operation("selectEvent", &FolderSelect::selectEvent);
}

void FolderSelect::OnWake() {
    Novel::Shutdown();
    Screen::KeepAwake(false);
    // Has to come before ShowProgress, which asks the wardrobe about ignitions and crown events.
    Wardrobe::EnsureLoaded();
    ShowProgress();
}

void FolderSelect::OnStart() {
    // Undoes what a visit to another scene was given: the temporary outfit from selectTutorial,
    // and the outfit and event from selectEvent.
    Wardrobe::clearTempOutfit();
    Wardrobe::clearEventOutfit();
    GameState::SelectedEvent = nullptr;
    GameState::Folder = "None";
    GameState::CachedFolder = "n/a";
    GameState::initHerzSettings(SongList::Catalogue());
    UpdateEventButton();
    TakeMusic();
    // After the first results, the guidance goes on to point at the story.
    if (SaveManager::save.Railroad == 1) {
        SaveManager::save.Railroad = 2;
        SaveManager::SaveData();
    }
}

void FolderSelect::OnUpdate() {
    UpdateMusic();
    // ShowProgress copies the count, so one load leads to one redraw and not to one every frame.
    if (loadedCount != GameState::WardrobeLoadedCount) ShowProgress();
}

// Prefers the music already playing from the title to this object's own source. The title's source
// keeps its volume, while the own one starts silent and is faded in by UpdateMusic.
void FolderSelect::TakeMusic() {
    music = Get<AudioSource>();
    music->SetVolume(0);
    const auto& tops = World::Root().Children();
    const auto titleMusic = std::ranges::find(tops, "TitleMusic", &Object::tag);
    if (titleMusic == tops.end()) return music->Play();
    music = (*titleMusic)->Get<AudioSource>();
    // Takes the source's object out of the top level of the world and puts it under this one.
    music->Owner().SetParent(Owner());
}

void FolderSelect::UpdateMusic() {
    constexpr float kFadeSeconds = 2;
    const bool calibrating = optionsManager->calibration->active;
    // The gain is read afresh each frame, and a full fade takes two seconds whatever its value: at
    // a gain of 0.8, a frame of 0.1 seconds moves the volume by 0.04. The clamp drops the volume
    // at once if the gain is lowered below it.
    const float full = GameState::MusicGain(), step = full * Time::Delta() / kFadeSeconds;
    music->SetVolume(std::clamp(music->Volume() + (calibrating ? -step : step), 0.f, full));
    // The music stops only once it has faded out, so that the calibration's beat is then heard
    // alone. When calibration ends, the other branch starts it again from silence.
    if (calibrating && music->Volume() == 0) {
        if (music->IsPlaying()) music->Stop();
    } else if (!music->IsPlaying()) {
        music->Play();
    }
}

void FolderSelect::ShowProgress() {
    constexpr int kPartsOfChapter = 4;
    const Save& save = SaveManager::save;
    loadedCount = GameState::WardrobeLoadedCount;

    // Open from 1 up to just below kEndingSeen; at 0, and again once the ending has been seen, the
    // default layout is shown.
    const bool finalChapterOpen = save.Chapter6Ready > 0 && save.Chapter6Ready < kEndingSeen;
    chapter6Layout->SetActive(finalChapterOpen);
    defaultLayout->SetActive(!finalChapterOpen);

    zadaduFolderImage->sprite = save.metaStatus == MetaStatus::HITORI ? hitoriFolderSprite : zadaduFolderSprite;
    // Any sooner, they would give the twins' chapter away.
    const bool twinsChapterReached = save.Chapter2Progress >= kPartsOfChapter;
    // The index is the numeric value of a MetaStatus, so at most one button shows: with status 1,
    // button 1 is on and button 0 off.
    for (int status = 0; status < std::ssize(metaStatusButtons); ++status)
        metaStatusButtons[status]->SetActive(twinsChapterReached && save.metaStatus == MetaStatus{status});

    // The grey is only a look. The button still answers, but toggleEventPopup then brings up the
    // unlock help instead of the events.
    noIgnition = Wardrobe::noIgnitions();
    eventButtonSprite->color = eventButtonText->color = noIgnition ? kGreyedOut : kWhite;
    // A starting choice for the pane, which a running event replaces when UpdateEventButton next
    // runs.
    selectedEvent = Wardrobe::getCrownEvent("recursive", 0);
}

void FolderSelect::selectFolder(std::string folderChar) {
    if (SceneChange::BlocksInput()) return;
    GameState::Folder = std::move(folderChar);
    // Reads GameState::Folder because folderChar has been moved from by now.
    Wardrobe::changeOutfitByFolder(GameState::Folder);
    GoToNextScene("FancySongSelect");
}

void FolderSelect::selectTutorial() {
    if (SceneChange::BlocksInput()) return;
    GameState::ChooseSong(tutorialSongData);
    GameState::ForgetPayment();
    Wardrobe::setTempOutfit("Grace", "Stage");
    GameState::BorrowFolder("Grace");
    // Comes after the song and the outfit are chosen, since the mods are worked out from the
    // outfit for that song, and CurrentChart is dereferenced here.
    Wardrobe::Outfit().calculateSongMods(*tutorialSongData, *GameState::CurrentChart);
    GameState::Tutorial = true;
    GoToNextScene("RhythmGame");
}

void FolderSelect::c6Confirmation() { c6ConfirmationPopup->SetActive(!c6ConfirmationPopup->IsActive()); }

void FolderSelect::chapterSix() {
    if (SceneChange::BlocksInput()) return;
    GameState::SkipEnabled = false;
    SaveManager::save.Chapter6Ready = kFirstPartDue;
    SaveManager::SaveData();
    GoToNextScene("ExampleStorySelect");
}

void FolderSelect::setMetaStatus(MetaStatus status) {
    if (SceneChange::BlocksInput()) return;
    SaveManager::SetMetaStatus(status);
    Wardrobe::saveWardrobeData();
    // Enters this same scene again, so that OnWake draws the folders and buttons for the new
    // status.
    GoToNextScene("FolderSelect");
}

void FolderSelect::GoToNextScene(std::string sceneName) {
    // Checks again although the choices above have done so, because this is also registered as an
    // operation of its own.
    if (!SceneChange::BlocksInput()) SceneChange::Begin(std::move(sceneName));
}

}  // namespace vf
