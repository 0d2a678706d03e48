#include <algorithm>
#include <cmath>

#include "avatar/animate.h"
#include "core/gates/scene_change.h"
#include "core/hud/glitch_effects.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"

namespace vf {
namespace {

constexpr float kHitGlitchSeconds = 0.75f, kDeathGlitchSeconds = 2;
/// Colours drift, and blocks tear, only above this strength.
constexpr float kSevereGlitch = 0.5f;
constexpr float kDeathJump = 0.2f;

/// Rises steeply at first, to just under 1.
float DeathTearing(float progress) { return 0.99f * std::log(1 + 49 * progress) / std::log(50.f); }

void LeaveTutorial() {
    GameState::Tutorial = false;
    // The song wheel then opens on the folder's first song, where the guidance sends a newcomer, and not on this again.
    GameState::SetCurrentSongData(nullptr);
    if (GameState::StoryBattle) {
        GameState::sanityCheckOffset();
        SaveManager::save.ContinuePost = true;
        SaveManager::SaveData();
    }
    SceneChange::Begin(GameState::StoryBattle ? "ExampleStorySelect" : "FolderSelect",
                       {.hideBanner = false, .songState = SongState::Keep});
}

}  // namespace

void GameManager::endSong() {
    music->SetVolume(0);
    BeginEnd(0);
}

void GameManager::BeginEnd(float waitTime) {
    GameState::songEnding = goToEval = true;
    Start(WaitToGoToEval(waitTime));
}

/// There are no gates on the way to the results, and the per-song state stays for them to read.
Routine GameManager::WaitToGoToEval(float waitTime) {
    if (!GameState::StoryBattle)
        co_await AnimateSeconds(waitTime, [this](float t) { setFade(std::max(GOFade->color.a, t)); });
    if (GameState::Tutorial) {
        LeaveTutorial();
    } else if (GameState::IsPractising()) {
        GameState::fadingOut = true;
        Scenes::Load("FancySongSelect");
    } else {
        Scenes::Load("EvalScene");
    }
}

Routine GameManager::DamageDistort(float distortionPeak, int life) {
    const bool dead = life <= 0;
    const float seconds = dead ? kDeathGlitchSeconds : kHitGlitchSeconds;
    analogGlitchController->SetEnabled(true);
    digitalGlitchController->SetEnabled(true);

    co_await AnimateSeconds(seconds, [&](float progress) {
        if (dead) {
            ShowGlitch(std::sin(std::min(progress, 0.5f) * kPi) * distortionPeak, DeathTearing(progress));
            ShowDeath(progress);
        } else {
            const float strength = std::cos(progress * kPi / 2) * distortionPeak;
            ShowGlitch(strength, strength - kSevereGlitch);
        }
    });

    ShowGlitch(0, 0);
    analogGlitchController->verticalJump = 0;
    analogGlitchController->SetEnabled(false);
    digitalGlitchController->SetEnabled(false);
    if (!dead) co_return;
    GameState::CurrentStar() = Star::NONE;
    GameState::failedSong = true;
    if (!goToEval) Start(WaitToGoToEval(0));
}

void GameManager::ShowGlitch(float strength, float digital) {
    analogGlitchController->scanLineJitter = Clamp01(strength);
    analogGlitchController->colorDrift = Clamp01((strength - kSevereGlitch) * 2);
    digitalGlitchController->intensity = GameState::TutorialMessage ? 0 : Clamp01(digital);
    GameState::distorting = strength;
}

/// The screen whitens throughout; the words come in the second quarter and go in the last.
void GameManager::ShowDeath(float progress) {
    analogGlitchController->verticalJump = progress * kDeathJump;
    GOFade->sprite = fadeSprite;
    setFade(progress);
    GOText->SetAlpha(Clamp01(std::min(progress - 0.25f, 1 - progress) * 4));
}

}  // namespace vf
