/*
 * Runs the developer's song wheel: it lists the chart files, plays a looping preview and starts
 * the chosen song. reloadButtons fills `songs`; ChooseSongData then makes one of them current in
 * GameState, sets its clip and redraws the wheel. OnUpdate drives the preview from `timeElapsed`,
 * where 0 means that it has yet to start. `songs` must not be empty, since other methods index it
 * unchecked, so OnWake fills it before the first update. Reloading, scrolling and leaving are
 * ignored while a scene change is under way.
 */
#include "menus/developer/song_select.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/developer/chart_files.h"
#include "menus/developer/difficulty_select.h"
#include "menus/options/options_manager.h"
#include "menus/song_select/wheel/wheel_geometry.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/locale/locale.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/storage/files.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kFrameRate = 60;
// With five entries this is 2, which leaves two on either side.
constexpr int kMiddleEntry = SongSelect::NUM_ENTRIES / 2;
constexpr Color kChosenTint{1, 0.5f, 0.5f};

/// The words of each `ChartFault`, which take its subject.
constexpr std::array<std::string_view, 6> kFaultKeys = {"select.faultNumber", "select.faultTooLarge",
                                                        "select.faultWhole",  "select.faultTempo",
                                                        "select.faultColumn", "select.faultLink"};

constexpr float kMaxOffsetMs = 500;
/// More than a whole number of milliseconds loses by being kept as seconds in a float.
constexpr float kOffsetErrorMs = 0.001f;

}  // namespace

void SongSelect::Describe(Schema<SongSelect>& s) {
    s.Field("thanksApple", &SongSelect::thanksApple);
    s.Field("defaultBoss", &SongSelect::defaultBoss);
    s.Field("startsBoss", &SongSelect::startsBoss);
    s.Field("defaultAudio", &SongSelect::defaultAudio);
    s.Field("songWheelEntries", &SongSelect::songWheelEntries);
    s.Field("audio", &SongSelect::audio);
    s.Field("songVolume", &SongSelect::songVolume);
    s.Field("difficultySelect", &SongSelect::difficultySelect);
    s.Field("autoplayCheck", &SongSelect::autoplayCheck);
    s.Field("invulnCheck", &SongSelect::invulnCheck);
    s.Field("offsetInput", &SongSelect::offsetInput);
    s.Field("optionsManager", &SongSelect::optionsManager);
    s.Field("loadErrorPopup", &SongSelect::loadErrorPopup);
    s.Field("emptyFolderNote", &SongSelect::emptyFolderNote);
    s.Field("songWheelIndex", &SongSelect::songWheelIndex);
    s.Field("timeElapsed", &SongSelect::timeElapsed);
    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    s.Property("defaultSongData", [](SongSelect& self) {
        std::vector<OfferedSong> offer;
        for (const FoundChart& found : self.songs) offer.push_back(found.offer);
        return RowOf(offer);
    });
    s.Operation("reloadButtons", &SongSelect::reloadButtons);
    s.Operation("Scroll", &SongSelect::Scroll);
    s.Operation("toggleAutoplay", &SongSelect::toggleAutoplay);
    s.Operation("toggleInvuln", &SongSelect::toggleInvuln);
    s.Operation("changeOffset", &SongSelect::changeOffset);
    s.Operation("GoToNextScene", &SongSelect::GoToNextScene);
    s.Operation("hideLoadError", &SongSelect::hideLoadError);
}

void SongSelect::OnWake() {
    Screen::frameRateLimit = kFrameRate;
    GameState::loadSettings();
    reloadButtons();
    ShowOffset();
    // These texts have numbers and names filled in, so a new language needs them built again.
    Locale::changed.Listen(this, [this] { ShowWords(); });
}

void SongSelect::OnStart() {
    if (Wardrobe::loaded) Wardrobe::Outfit().clearMods();
    GameState::uglySongSelect = true;
    GameState::Tutorial = false;
    autoplayCheck->SetOn(GameState::autoplay);
    invulnCheck->SetOn(GameState::invuln);
}

void SongSelect::OnUpdate() {
    const Song* song = songs[songWheelIndex].offer.song.get();
    if (SceneChange::IsUnderWay() || !song) return;
    const float length = song->previewlength;
    // This also keeps a length of zero out of the division below. With the time back at 0, the
    // preview starts afresh once calibration ends.
    if (optionsManager->calibration->active || length <= 0) {
        timeElapsed = 0;
        return audio->Stop();
    }
    // A preview of 15 seconds starts again once 15 have passed. RestartPreview sets the time to 0,
    // so it must come before the volume is read from the curve; 3 seconds in, that is the point
    // 0.2.
    if (timeElapsed == 0 || timeElapsed >= length) RestartPreview();
    audio->SetVolume(songVolume.At(timeElapsed / length) * GameState::MusicGain());
    timeElapsed += Time::Delta();
}

void SongSelect::reloadButtons() {
    if (SceneChange::IsUnderWay()) return;
    songs = FindChartFiles(DataFolder(), defaultBoss, startsBoss);
    folderEmpty = songs.empty();
    // The fallback song keeps the list from being empty, which IndexAt and the wheel depend on.
    if (folderEmpty) songs.push_back({.offer = LoadOffer({thanksApple}).front()});
    emptyFolderNote->SetActive(folderEmpty);
    ChooseSongData(0);
}

void SongSelect::Scroll(int amount) {
    if (!SceneChange::IsUnderWay()) ChooseSongData(IndexAt(amount));
}

void SongSelect::toggleAutoplay(bool value) { GameState::autoplay = value; }

void SongSelect::toggleInvuln(bool value) { GameState::invuln = value; }

void SongSelect::changeOffset(std::string_view textInput) {
    // "30" sets the offset 0.03 seconds above the default, and "900" is held to 0.5. Text that is
    // no number changes nothing, and the field goes back to the offset in force.
    if (const auto milliseconds = ParseFloat(textInput)) {
        GameState::GlobalOffset =
            GameState::DefaultOffset + std::clamp(*milliseconds, -kMaxOffsetMs, kMaxOffsetMs) / 1000;
        GameState::saveSettings();
    }
    ShowOffset();
}

void SongSelect::GoToNextScene(const std::string& sceneName) {
    if (SceneChange::IsUnderWay()) return;
    // A chart with an error bars the way to the game alone; other scenes can still be reached.
    if (songs[songWheelIndex].error && sceneName == "RhythmGame") {
        // Must be active before ShowWords, which leaves a hidden popup unwritten.
        loadErrorPopup->SetActive(true);
        return ShowWords();
    }
    SceneChange::Begin(sceneName, {.hideBanner = false});
}

void SongSelect::hideLoadError() { loadErrorPopup->SetActive(false); }

int SongSelect::IndexAt(int places) const {
    return wheel::Wrap(songWheelIndex + places, static_cast<int>(songs.size()));
}

void SongSelect::ChooseSongData(int index) {
    songWheelIndex = index;
    const auto& [data, song] = songs[index].offer;
    if (!song) {
        // Nothing to hear or to play: the previous song stays in the game state, but START refuses.
        GameState::Reset();
        audio->Stop();
        audio->SetClip({});
        timeElapsed = 0;
        return UpdateSongWheel();
    }
    // The clips are kept in the record, so coming back to a song does not load them again. A
    // reload of the folder makes new records.
    if (!data->Audio) data->Audio = LoadAudio(data->AudioAddress);
    if (!data->AudioOverload && !data->AudioOverloadAddress.empty())
        data->AudioOverload = LoadAudio(data->AudioOverloadAddress);

    GameState::Reset();
    GameState::ForgetPayment();
    GameState::SetCurrentSongData(data);
    // Must precede ChangeDifficulty, which does nothing without a current song. That call lights
    // the button of the difficulty already in force.
    GameState::SetCurrentSong(song);
    const int difficulty = static_cast<int>(GameState::CurrentDifficulty);
    difficultySelect->ChangeDifficulty(difficulty);

    // LoadAudio gives `defaultAudio` for a file that it cannot use, so that clip here means no
    // overload audio of the song's own, and the normal clip is set.
    const bool hasOverload = data->AudioOverload && data->AudioOverload != defaultAudio;
    const bool onOverload = GameState::CurrentDifficulty == Difficulty::OVERLOAD;
    audio->SetClip(onOverload && hasOverload ? data->AudioOverload : data->Audio);
    // Makes the next update start the preview from its beginning.
    timeElapsed = 0;
    Log::Info("Diff is {} and songHasOverload {}, audio clip is {}", difficulty, hasOverload, audio->Clip().Name());
    UpdateSongWheel();
}

AudioClip SongSelect::LoadAudio(const std::string& path) const {
    // A missing file and an unreadable one both end in the default clip.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return defaultAudio;
    const AudioClip clip = AudioClip::FromFile(path);
    return clip.IsReadable() ? clip : defaultAudio;
}

void SongSelect::UpdateSongWheel() {
    for (int i = 0; i < NUM_ENTRIES; ++i) {
        // Entry 0 shows the song two places before the chosen one, and entry 4 the one two after.
        // With fewer than five songs, some appear more than once.
        const auto& [offer, error] = songs[IndexAt(i - kMiddleEntry)];
        Object& entry = *songWheelEntries[i];
        // The fallback song fills one entry, not five, so that the note on the empty folder is seen.
        entry.SetActive(!folderEmpty || i == kMiddleEntry);
        // A chart that did not load has no title, so its file name stands in.
        entry.Get<Label>("Text")->SetText(offer.song ? offer.song->title : offer.data->SongCode);
        entry.Get<Image>()->color = i == kMiddleEntry ? kChosenTint : kWhite;
        entry.Child("Error").SetActive(error.has_value());
    }
    ShowWords();
}

// Needs a loaded song, which OnUpdate checks. `timeElapsed` counts from the start of the preview,
// not of the song.
void SongSelect::RestartPreview() {
    timeElapsed = 0;
    audio->Stop();
    audio->SetTime(songs[songWheelIndex].offer.song->previewstart);
    audio->Play();
}

void SongSelect::ShowWords() {
    if (folderEmpty)
        emptyFolderNote->Get<Label>("Text")->SetText(Locale::Format("select.developerEmpty", DataFolder().string()));
    for (int i = 0; i < NUM_ENTRIES; ++i)
        if (const auto& error = songs[IndexAt(i - kMiddleEntry)].error)
            songWheelEntries[i]
                ->Get<Label>("Error/Text")
                ->SetText(Locale::Format("select.chartErrorLine", error->line));
    // The popup only opens over the chosen chart.
    if (const auto& error = songs[songWheelIndex].error; error && loadErrorPopup->IsActive()) {
        loadErrorPopup->Get<Label>("Place")->SetText(
            Locale::Format("select.chartErrorPlace", error->file, error->line));
        // The fault's value is the index, so the keys must stand in the order of ChartFault, and a
        // new fault needs a key of its own.
        const std::string_view fault = kFaultKeys[static_cast<int>(error->fault)];
        loadErrorPopup->Get<Label>("Problem")->SetText(Locale::Format(fault, error->subject));
    }
}

void SongSelect::ShowOffset() {
    // Undoes the sum in changeOffset. An offset typed as 30 may come back as 29.9999, which would
    // be cut to 29; the small addition brings it to 30. Fractions go downwards, so 12.7 shows as
    // 12.
    const float milliseconds = (GameState::GlobalOffset - GameState::DefaultOffset) * 1000;
    offsetInput->SetText(std::to_string(FloorToInt(milliseconds + kOffsetErrorMs)));
}

}  // namespace vf
