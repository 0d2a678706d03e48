#include <algorithm>

#include "core/gates/spinny.h"
#include "core/state/game_state.h"
#include "menus/options/options_manager.h"
#include "menus/title/title_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"
#include "progress/save/save_manager.h"
#include "story/story_mode.h"

namespace vf {
namespace {

// All in seconds.
constexpr double kWarmUp = 1;
/// A video that has come this far is shown even if its rewind was never seen.
constexpr double kLatestReveal = 3;
/// The video cannot be skipped this near to its start, or to its end.
constexpr double kUnskippableStart = 1, kUnskippableEnd = 2;
constexpr float kVideoFadeIn = 2, kVideoFadeOut = 1, kMusicFadeIn = 0.5f, kArtworkFadeIn = 0.5f;
/// The logo fades in for this long, stays as long, and fades out as long.
constexpr float kLogoPhase = 2;

/// The save's progress in the final chapter once its ending has been seen.
constexpr int kFinalProgress = 3;

}  // namespace

bool TitleScreen::IsEndingDue() { return GameState::Ending == 1 && SaveManager::save.Chapter6Ready < kEndingSeen; }

void TitleScreen::PlayOpening() {
    opening->SetAlpha(0);
    music->Stop();
    opening->Play();
    Screen::KeepAwake(true);
    if (GameState::Ending == 0) Start(ShowLogo());
}

/// True once it is over.
bool TitleScreen::WarmUp() {
    // A video that cannot play ends without ever having warmed up.
    if (openingTransition) return true;
    if (!preheated) {
        preheated = opening->Time() >= kWarmUp;
        if (preheated) opening->SetTime(0);
    } else if (opening->Frame() < frameCache || opening->Time() >= kLatestReveal) {
        cursedPreheatCheck = true;
    }
    frameCache = opening->Frame();
    return cursedPreheatCheck;
}

void TitleScreen::FadeIn() {
    opening->SetAlpha(std::min(opening->color.a + Time::Delta() / kVideoFadeIn, 1.f));
    const float full = GameState::MusicGain(), step = full * Time::Delta() / kMusicFadeIn;
    // The music would fight the calibration's beat.
    music->SetVolume(std::clamp(music->Volume() + (optionsManager->calibration->active ? -step : step), 0.f, full));
}

Routine TitleScreen::ShowLogo() {
    for (float phases = 0; phases < 3; phases += Time::Delta() / kLogoPhase) {
        logo->SetAlpha(std::min({phases, 1.f, 3 - phases}) * (1 - artwork->alpha));
        co_await NextFrame();
    }
    logo->SetAlpha(0);
}

void TitleScreen::TrySkip() {
    const bool inMiddle = opening->Time() > kUnskippableStart && opening->Time() < opening->Length() - kUnskippableEnd;
    if (cursedPreheatCheck && inMiddle && !openingTransition) Start(TransitionOP());
}

void TitleScreen::OPEnded() {
    if (IsEndingDue()) {
        SaveManager::save.Chapter6Ready = kEndingSeen;
        SaveManager::save.Chapter6Progress = kFinalProgress;
        SaveManager::SaveData();
    }
    if (!openingTransition) Start(TransitionOP());
}

Routine TitleScreen::TransitionOP() {
    openingTransition = true;
    // A skip made while the video was still fading in brings it to full brightness first, and fades out from there.
    ShowArtwork(0);
    opening->SetAlpha(1);
    music->SetVolume(GameState::MusicGain());
    co_await NextFrame();
    for (float left = 1; left > 0; left -= Time::Delta() / kVideoFadeOut) {
        opening->SetAlpha(left);
        music->SetVolume(GameState::MusicGain() * left);
        co_await NextFrame();
    }
    music->SetVolume(0);
    opening->Stop();
    for (float shown = 0; shown < 1; shown += Time::Delta() / kArtworkFadeIn) {
        ShowArtwork(shown);
        co_await NextFrame();
    }
    ShowArtwork(1);
    music->SetVolume(GameState::MusicGain());
    music->Play();
    Screen::KeepAwake(false);
}

void TitleScreen::ShowArtwork(float alpha) { artwork->alpha = spinny->fadeRatio = alpha; }

}  // namespace vf
