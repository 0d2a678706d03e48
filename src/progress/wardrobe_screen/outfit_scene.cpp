#include "progress/wardrobe_screen/outfit_scene.h"

#include <algorithm>
#include <utility>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/options/options_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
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
    loadedCount = GameState::WardrobeLoadedCount;
}

void OutfitScene::OnStart() {
    Get<AudioSource>()->SetVolume(0);
    GameState::CurrentChallenge.reset();
    Wardrobe::Outfit().clearMods();
    OutfitLogo::preloadAll();
    updateVisuals();
    view.devButtons->SetActive(GameState::uglySongSelect);
    view.changeButton->SetActive(!GameState::StoryBattle && !GameState::SelectedEvent);
}

void OutfitScene::OnUpdate() {
    FadeMusic();
    if (std::exchange(loadedCount, GameState::WardrobeLoadedCount) != GameState::WardrobeLoadedCount) updateVisuals();
    if (burnPopup->IsActive()) UpdateBurnCounter();
}

void OutfitScene::OnApplicationQuit() { Wardrobe::saveWardrobeData(); }

void OutfitScene::FadeMusic() {
    AudioSource& music = *Get<AudioSource>();
    const float target = GameState::MusicGain(), step = target * Time::Delta() / kMusicFadeSeconds;
    if (!optionsManager->calibration->active) {
        if (music.Volume() < target) music.SetVolume(std::min(music.Volume() + step, target));
    } else if (music.Volume() > 0) {
        music.SetVolume(std::max(music.Volume() - step, 0.f));
    } else {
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
    if (cooldown && gap < kLeastTickGap) return;
    lastTick = Time::Now();
    Audio::PlayEffect(sounds.smallTickSFX, cooldown && gap < kQuietTickGap ? kQuietTickGain : 1);
}

void OutfitScene::GoToNextScene(std::string sceneName) {
    if (SceneChange::BlocksInput()) return;
    if (GameState::uglySongSelect && sceneName == "FancySongSelect") sceneName = "SongSelect";
    Wardrobe::saveWardrobeData();
    SceneChange::Begin(GameState::StoryBattle ? "ExampleStorySelect" : std::move(sceneName),
                       {.songState = SongState::Keep});
}

}  // namespace vf
