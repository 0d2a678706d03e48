/*
 * Brings up the story scene in stages. Waking closes the gates and adds the story's commands,
 * starting loads the settings and the engine, and the engine's own event then picks the first
 * script, prepares the state for it and plays it. `VNLoaded` ties this together: either
 * `FinalizeInitialization` or the failsafe timer sets it, and from then on each update drives the
 * volumes.
 */
#include "story/setup_game.h"

#include <algorithm>

#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/first_script.h"
#include "story/story_commands.h"
#include "story/story_mode.h"

namespace vf {
namespace {

/// The gates open after this long even if the script never asks.
constexpr float kFailsafeSeconds = 3;
constexpr float kMusicFadeSeconds = 2;

// Effects and voices share one gain. `OnUpdate` applies it each frame, so a changed setting is
// heard at once.
void ApplyEffectVolumes() { Novel::Audio().effectVolume = Novel::Audio().voiceVolume = GameState::SFXGain(); }

/// In at the start, and out while the calibration needs silence.
void FadeMusic() {
    float& volume = Novel::Audio().musicVolume;
    const float target = GameState::MusicGain();
    // A full fade takes `kMusicFadeSeconds` at any target: a gain of 0.8 moves by 0.4 a second, in
    // either direction.
    const float step = target / kMusicFadeSeconds * Time::Delta();
    if (GameState::CalibrationActive) {
        volume = MoveTowards(volume, 0, step);
    } else if (volume < target) {
        volume = MoveTowards(volume, target, step);
    }
}

void PrepareFor(const FirstScript& script) {
    using Reason = FirstScript::Reason;
    // The hub keeps the player and the story mode as they are.
    if (script.reason == Reason::Hub) return;
    Novel::Player().Reset();
    SetStoryMode(StoryMode::Chapter);

    Save& save = SaveManager::save;
    if (script.reason == Reason::BattleReturn) {
        // `StageBattle` clears `ContinuePost` when it sets a battle up, so the battle is ended
        // here only if the flag has been set since. Either way a return from battle leaves
        // `VNScript` alone.
        if (!save.ContinuePost) return;
        GameState::SkipCalibrationPassed = true;
        return EndStoryBattle();
    }
    GameState::VNScript = script.name;
    // Cleared once used, so the next choice of a first script no longer counts as the first boot.
    if (script.reason == Reason::FirstBoot) GameState::FirstBoot = false;
    // The map, built while the engine started, may have enabled skipping for a cleared part; the final chapter is
    // always begun with it off.
    if (script.reason == Reason::FinalChapter) GameState::SkipEnabled = false;
    if (save.Chapter6Ready == kEndingDue) save.ContinuePost = true;
}

}  // namespace

void SetupGame::Describe(Schema<SetupGame>& s) {
    s.Field("songData", &SetupGame::songData);
    s.Field("scriptPreloadTimeFailsafe", &SetupGame::scriptPreloadTimeFailsafe);
    s.Field("scriptPreloadTimerTicking", &SetupGame::scriptPreloadTimerTicking);
}

// Returns a reference into `songData`, which holds only while that list is unchanged. The search
// reads `SongCode` through each pointer, so no entry may be null, and with an empty list `at(0)`
// throws.
const std::shared_ptr<SongData>& SetupGame::FindSong(std::string_view songCode) const {
    const auto song = std::ranges::find(songData, songCode, &SongData::SongCode);
    return song != songData.end() ? *song : songData.at(0);
}

void SetupGame::FinalizeInitialization() {
    ApplyEffectVolumes();
    // Also ends the failsafe count in `OnUpdate`, which runs only while this is false.
    GameState::VNLoaded = true;
}

void SetupGame::OnWake() {
    GameState::VNLoaded = false;
    GameState::SkipEnabled = false;
    Screen::KeepAwake(true);
    Wardrobe::EnsureLoaded();
    AddStoryCommands();
}

void SetupGame::OnStart() {
    GameState::loadSettings();
    // Listens before the engine starts, so the event isn't missed even if it is raised during
    // `Initialize`.
    Novel::onInitialized.Listen(this, [this] { OnInitializationFinished(); });
    Novel::Initialize();
    Novel::Player().onFailed.Listen(this, ReturnToHub);
}

void SetupGame::OnInitializationFinished() {
    // Made to run once: a later event must not choose and play a first script again.
    Novel::onInitialized.Forget(this);
    // Silent from the start, so `FadeMusic` has a rise to make once the gates open.
    Novel::Audio().musicVolume = 0;
    if (!SaveManager::save.Locale.empty()) Novel::SelectLocale(SaveManager::save.Locale);

    const auto script = FirstScript::Choose(SaveManager::save, GameState::StoryBattle, GameState::FirstBoot);
    // Must come before `Play`, because it resets the player for every reason but the hub.
    PrepareFor(script);
    Novel::Player().Play(script.name, script.label);
    scriptPreloadTimerTicking = true;
}

void SetupGame::OnUpdate() {
    if (scriptPreloadTimerTicking && !GameState::VNLoaded) {
        scriptPreloadTimeFailsafe += Time::Delta();
        GameState::VNLoaded = scriptPreloadTimeFailsafe >= kFailsafeSeconds;
    }
    // No volume moves until the gates may open, so the fade in isn't spent behind them.
    if (!GameState::VNLoaded) return;
    FadeMusic();
    ApplyEffectVolumes();
}

}  // namespace vf
