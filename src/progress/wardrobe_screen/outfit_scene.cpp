/*
 * Carries the screen through its life: it loads the wardrobe, draws it, fades the music and saves
 * on leaving or quitting. Each frame it redraws if the wardrobe was loaded again and feeds a held
 * burn button's repeats to the counter. Flip is the shared gate for popups, refusing while a scene
 * change blocks input.
 */
#include "progress/wardrobe_screen/outfit_scene.h"

#include <utility>

#include "core/gates/scene_change.h"
#include "core/gates/way_back.h"
#include "core/state/game_state.h"
#include "menus/options/options_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/novel/novel.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/widgets/outfit_logo.h"

namespace vf {
namespace {

constexpr float kMusicFadeSeconds = 2;
constexpr float kLeastTickGap = 0.15f, kQuietTickGap = 0.2f, kQuietTickGain = 0.8f;

}  // namespace

void OutfitScene::OnWake() {
    Novel::Shutdown();
    GameState::loadSettings();
    Wardrobe::EnsureLoaded();
    // Notes the load just made, so that only a later one causes a redraw.
    loadedCount = GameState::WardrobeLoadedCount;
}

void OutfitScene::OnStart() {
    Get<AudioSource>()->SetVolume(0);
    GameState::CurrentChallenge.reset();
    Wardrobe::Outfit().clearMods();
    OutfitLogo::preloadAll();
    updateVisuals();
    view.devButtons->SetActive(GameState::uglySongSelect);
}

void OutfitScene::OnUpdate() {
    FadeMusic();
    // Stores the new count while comparing the old one, so each reload redraws once.
    if (std::exchange(loadedCount, GameState::WardrobeLoadedCount) != GameState::WardrobeLoadedCount) updateVisuals();
    if (burnPopup->IsActive()) modifyBurnCount(incinerator.counter.Repeat(Time::Delta()));
}

void OutfitScene::OnApplicationQuit() { Wardrobe::saveWardrobeData(); }

void OutfitScene::FadeMusic() {
    AudioSource& music = *Get<AudioSource>();
    // The step scales with the target, so a full fade takes two seconds at any gain: a target of
    // 0.6 moves by 0.03 in a tenth of a second.
    const float target = GameState::MusicGain(), step = target * Time::Delta() / kMusicFadeSeconds;
    if (!optionsManager->calibration->active) {
        if (music.Volume() < target) music.SetVolume(MoveTowards(music.Volume(), target, step));
    } else if (music.Volume() > 0) {
        music.SetVolume(MoveTowards(music.Volume(), 0, step));
    } else {
        // Once silent, the music is held at its start, and so begins anew when calibration ends.
        music.SetTime(0);
    }
}

bool OutfitScene::Flip(Object& popup) {
    if (SceneChange::BlocksInput()) return false;
    popup.SetActive(!popup.IsActive());
    return popup.IsActive();
}

void OutfitScene::bigTick() {
    if (!SceneChange::BlocksInput()) Audio::PlayEffect(sounds.bigTickSFX);
}

void OutfitScene::smallTick(bool cooldown) {
    const float gap = Time::Now() - lastTick;
    // A dropped tick leaves lastTick alone, so the gap runs from the last one heard. After 0.1
    // seconds a tick is dropped, after 0.17 it is quieter, and from 0.2 it is full.
    if (cooldown && gap < kLeastTickGap) return;
    lastTick = Time::Now();
    Audio::PlayEffect(sounds.smallTickSFX, cooldown && gap < kQuietTickGap ? kQuietTickGain : 1);
}

void OutfitScene::GoToNextScene(const std::string& sceneName) {
    if (SceneChange::BlocksInput()) return;
    Wardrobe::saveWardrobeData();
    SceneChange::Begin(WayBack(sceneName), {.songState = SongState::Keep});
}

}  // namespace vf
