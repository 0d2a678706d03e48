/*
 * Sets up the free-play screen and keeps song, difficulty and mode in step with GameState. OnWake
 * loads settings and wardrobe and fills the wheel; OnStart loads the save and chooses the current
 * song. A choice runs one way: ChooseSongData hands over the song and calls ChangeDifficulty,
 * which hands over the chart, works out the outfit's stats and refreshes buttons and record. On
 * that path updateButtons sets canPlay, which the play controls obey. OnUpdate steps the preview
 * and the wheel, and repeats the difficulty step when the wardrobe has been loaded again.
 */
#include "menus/song_select/fancy_song_select.h"

#include <algorithm>
#include <utility>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/options/options_manager.h"
#include "menus/song_select/help_overlay.h"
#include "menus/song_select/panes/mode_row.h"
#include "menus/song_select/panes/outfit_pane.h"
#include "menus/song_select/panes/record_pane.h"
#include "menus/song_select/play/boost_picker.h"
#include "menus/song_select/play/play_setup.h"
#include "menus/song_select/song_preview.h"
#include "menus/song_select/wheel/song_wheel.h"
#include "platform/novel/novel.h"
#include "platform/render/screen.h"
#include "platform/services/ad_service.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kMaxFrameRate = 60;
constexpr float kFadeInSeconds = 0.25f;
constexpr int kFailuresBeforeAngel = 2;

struct Pulse {
    float alpha, beats;
};

constexpr Pulse kDifficultyPulse{0.5f, 2};
constexpr Pulse kSongPulse{0.3f, 1};

}  // namespace

void FancySongSelect::OnWake() {
    // Follows the display up to the cap: a 50 Hz screen gets 50, a 120 Hz screen 60.
    Screen::frameRateLimit = std::min(kMaxFrameRate, Screen::RefreshRate());
    Novel::Shutdown();
    Screen::KeepAwake(false);
    GameState::loadSettings();
    Wardrobe::EnsureLoaded();
    GameState::initHerzSettings(SongList::Catalogue());
    // Taken after EnsureLoaded, so that OnUpdate does not mistake this load for a later one.
    loadedCount = GameState::WardrobeLoadedCount;

    FillWheel();
    modes->Open();
    playSetup->onReady.Listen(this, [this] { GoToNextScene("RhythmGame"); });
    playSetup->onRefused.Listen(this, [this] { Explain(help::kRefusedPayment); });
}

void FancySongSelect::FillWheel() {
    auto offer = LoadOffer(SongsOnOffer(SongList::Catalogue(), GameState::SelectedEvent.get(), GameState::Folder));
    // Needs the offer before it is moved into the wheel.
    OutfitPane::LoadBanners(offer);
    songWheel->Fill(std::move(offer));
    songWheel->onTapped.Listen(this, [this](const std::string& name) { TapSong(name); });
    songWheel->onTurned.Listen(this, [this] {
        ChooseSongData();
        smallTick();
    });
}

void FancySongSelect::OnStart() {
    GameState::uglySongSelect = false;
    SaveManager::LoadData();
    // A challenge that was chosen but never played must not weigh on the stats shown here.
    playSetup->Clear();
    // The wheel has to stand on a song first, because ChooseSongData takes whatever Chosen()
    // gives.
    songWheel->OpenOn(GameState::CurrentSongData);
    ChooseSongData();
    // Clears the flag while reading it, so one fade-out is answered by one fade-in.
    if (std::exchange(GameState::fadingOut, false)) Start(FadeIn(kFadeInSeconds));
    updateModeButtons();
    OfferAngelAfterFailures();
    TakeUpReviewRequest();
    playSetup->boosts->Preselect();
}

// The image stays up until the assets are loaded; waitTime is the length of the fade that follows,
// not of that wait.
Routine FancySongSelect::FadeIn(float waitTime) {
    tutorialFade->SetEnabled(true);
    co_await Until([] { return GameState::assetsLoaded; });
    co_await Tween(tutorialFade).Alpha(0, waitTime).Ease(Ease::Linear);
    tutorialFade->SetEnabled(false);
}

void FancySongSelect::OfferAngelAfterFailures() {
    if (GameState::CurrentDifficulty != Difficulty::EASY || GameState::IsAngelMode() || GameState::SelectedEvent ||
        GameState::AngelChain < kFailuresBeforeAngel)
        return;
    toggleAngelPopup();
    // Starts the chain afresh, so the offer does not come again until it has reached 2 once more.
    GameState::AngelChain = 0;
}

void FancySongSelect::TakeUpReviewRequest() {
    // Without a network time the request is left standing, and is looked at again the next time
    // the screen starts.
    if (!GameState::AskForReview || SaveManager::save.askedForReview || TimeManager::NTPTime() == TimeManager::kNoTime)
        return;
    GameState::AskForReview = false;
    toggleReviewPopup();
}

void FancySongSelect::OnUpdate() {
    preview->Step(optionsManager->calibration->active || AdService::IsShowing());
    if (SceneChange::IsUnderWay()) return;
    // exchange returns the count last seen and stores the new one, so a wardrobe load is answered
    // once. The test for a scene change comes first, so a load during a change is not marked as
    // seen.
    if (std::exchange(loadedCount, GameState::WardrobeLoadedCount) != GameState::WardrobeLoadedCount)
        ChangeDifficulty(static_cast<int>(GameState::CurrentDifficulty));
    if (!GameState::assetsLoaded) return;
    songWheel->Step(IsWheelBlocked());
    Glow();
}

bool FancySongSelect::IsWheelBlocked() const {
    const bool guidedElsewhere = SaveManager::save.Railroad == 1 || SaveManager::save.RailroadOutfit == 1;
    return guidedElsewhere || helpOverlay->helpMode || optionsManager->IsOpen() ||
           std::ranges::any_of(popups, [](const Ref<Object>& popup) { return popup->IsActive(); });
}

void FancySongSelect::Glow() {
    // Without a song there may be no chart for the reference below.
    if (!songWheel->Chosen()) return;
    const Chart& chart = *GameState::CurrentChart;
    songWheel->SetGlow(preview->GetGlowEffect(chart, kSongPulse.alpha, kSongPulse.beats));
    if (difficulties->selected)
        difficulties->selected->SetAlpha(preview->GetGlowEffect(chart, kDifficultyPulse.alpha, kDifficultyPulse.beats));
}

void FancySongSelect::TapSong(std::string_view buttonData) {
    // A tap that was part of a drag must not choose a song.
    if (songWheel->IsTapADrag() || SceneChange::BlocksInput()) return;
    if (helpOverlay->helpMode) return Explain(help::kWheel);
    if (songWheel->Tap(buttonData)) ChooseSongData();
}

void FancySongSelect::ChooseSongData() {
    const OfferedSong* chosen = songWheel->Chosen();
    if (!chosen || SceneChange::IsUnderWay()) return;
    // Ahead of the setters, so that the reset does not touch what they store.
    GameState::Reset();
    GameState::SetCurrentSongData(chosen->data);
    GameState::SetCurrentSong(chosen->song);
    GameState::Tutorial = chosen->song->title == "Tutorial";
    preview->Play(chosen->data->Audio, chosen->song);
    updateDifficultyButtonVisuals();
    ChangeDifficulty(GameState::preferredDiff);
}

void FancySongSelect::TapDiffButton(int newDifficulty) {
    if (SceneChange::BlocksInput() || helpOverlay->helpMode) return;
    bigTick();
    // Remembered as tapped, before any clamping; ChooseSongData applies it again to the songs
    // chosen later.
    GameState::preferredDiff = newDifficulty;
    ChangeDifficulty(newDifficulty);
}

void FancySongSelect::ChangeDifficulty(int newDifficulty) {
    const OfferedSong* chosen = songWheel->Chosen();
    if (!chosen) return;
    const Difficulty difficulty{std::clamp(newDifficulty, 0, kDifficultyCount - 1)};
    GameState::CurrentDifficulty = difficulty;
    // Must come before the calls below: the stats and the outfit pane read the chart through
    // GameState::CurrentChart.
    GameState::SetCurrentChart(chosen->song->ChartFor(difficulty));
    updateOutfitStats();
    updateButtons();
    updateModeButtons();
    // Comes up at each choice above EASY until the save's RailroadDiff is set.
    if (difficulty > Difficulty::EASY && !SaveManager::save.RailroadDiff) railroadDiffPopup->SetActive(true);
    recordPane->Show(*chosen->data, difficulty);
    songWheel->ShowCharts();
}

void FancySongSelect::setGameMode(const std::string& newMode) {
    // Choosing the current mode again does nothing, except for "angel", which goes on so that an
    // open angel popup closes even then.
    if (SceneChange::IsUnderWay() || (newMode == GameState::GameMode && newMode != "angel")) return;
    ModeRow::Choose(newMode);
    playSetup->boosts->Preselect();
    // Choosing a mode closes an open angel popup. Otherwise the first switch to angel mode opens
    // it, and toggleAngelPopup marks it as explained, so it does not open by itself at the next
    // switch.
    if (modes->angelPopup->IsActive()) {
        modes->angelPopup->SetActive(false);
    } else if (GameState::IsAngelMode() && !SaveManager::save.RailroadAngel) {
        toggleAngelPopup();
    }
    updateModeButtons();
    bigTick();
}

int FancySongSelect::lockStatus(std::string_view songCode) { return IsLockedByStory(songCode) ? 2 : 0; }

void FancySongSelect::updateDifficultyButtonVisuals() {
    if (const OfferedSong* chosen = songWheel->Chosen()) difficulties->ShowCharts(*chosen->song);
}

void FancySongSelect::updateButtons() {
    const OfferedSong* chosen = songWheel->Chosen();
    // Also false when the wheel has no song, so code that tests canPlay may count on there being
    // one.
    canPlay = chosen && !IsLockedByStory(chosen->data->SongCode);
    if (chosen) difficulties->ShowChoice(*chosen->song, GameState::CurrentDifficulty, !canPlay);
    // PLAY would look ready and refuse: it wears the lock instead.
    playButton->Child("Locked").SetActive(!canPlay);
    for (const char* part : {"Label", "Icon"}) playButton->Child(part).SetActive(canPlay);
}

void FancySongSelect::updateModeButtons() { modes->Refresh(); }

void FancySongSelect::updateOutfitStats() {
    // The stats have to be worked out before updateWardrobeVisuals shows the outfit.
    if (const OfferedSong* chosen = songWheel->Chosen())
        Wardrobe::Outfit().calculateSongMods(*chosen->data, *GameState::CurrentChart);
    updateWardrobeVisuals();
}

void FancySongSelect::updateWardrobeVisuals() {
    if (const OfferedSong* chosen = songWheel->Chosen())
        outfitPane->Show(Wardrobe::Outfit(), *chosen, *GameState::CurrentChart);
}

}  // namespace vf
