#include "avatar/overlays/pause_screen.h"

#include <algorithm>
#include <utility>

#include "avatar/overlays/battle_exits.h"
#include "core/gates/scene_change.h"
#include "core/hud/glitch_effects.h"
#include "core/play/game_manager.h"
#include "core/play/jump_box.h"
#include "core/state/game_state.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

/// A glitch frozen in mid-frame would spoil the picture for as long as the pause lasts.
void SwitchOffGlitches() {
    GameState::gameManager->analogGlitchController->SetEnabled(false);
    GameState::gameManager->digitalGlitchController->SetEnabled(false);
}

constexpr Key kResumeKeys[] = {Key::Escape, Key::Return, Key::Space};

}  // namespace

void PauseScreen::Describe(Schema<PauseScreen>& s) {
    s.Field("pauseScene", &PauseScreen::pauseScene);
    s.Field("retreatButton", &PauseScreen::retreatButton);
    s.Field("restartButton", &PauseScreen::restartButton);
    s.Field("resumeButton", &PauseScreen::resumeButton);
    s.Field("sfx", &PauseScreen::sfx);
    s.Field("clickSFX", &PauseScreen::clickSFX);
    s.Field("shown", &PauseScreen::shown);
    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    s.Operation("leftButton", &PauseScreen::leftButton);
    s.Operation("centerButton", &PauseScreen::centerButton);
    s.Operation("rightButton", &PauseScreen::rightButton);
    s.Operation("unpause", &PauseScreen::unpause);
    s.Operation("GoToNextScene", &PauseScreen::GoToNextScene);
}

void PauseScreen::OnStart() {
    Screen::KeepAwake(true);
    // Under "Mirror" the outer buttons keep their faces but trade their jobs, so the lock goes to the right one, which
    // then retreats.
    if (GameState::IsChallenge("Mirror")) std::swap(retreatButton, resumeButton);
    retreatButton->interactable = CanRetreat();
    restartButton->interactable = CanRestart();
}

void PauseScreen::OnUpdate() {
    // At a desk the keys that go back or go on resume, whichever side the resume button is on. The overlay must have
    // been up before this frame, or the Escape that paused would also resume.
    if (shown && std::ranges::any_of(kResumeKeys, Input::WasPressed)) unpause();
    const bool wanted = GameState::paused && !GameState::unpausing && !GameState::gameover &&
                        !GameState::TutorialMessage && !GameState::uglySongSelect && !SceneChange::IsUnderWay();
    if (wanted == shown) return;
    shown = wanted;
    if (shown) SwitchOffGlitches();
    pauseScene->SetActive(shown);
    Screen::KeepAwake(!shown);
}

void PauseScreen::OnDestroy() { Screen::KeepAwake(false); }

void PauseScreen::leftButton() {
    if (GameState::IsChallenge("Mirror"))
        unpause();
    else
        GoToNextScene(std::string(kSongSelectScene));
}

void PauseScreen::centerButton() {
    if (!GameState::SpentCoinz) GoToNextScene(std::string(kPlayScene));
}

void PauseScreen::rightButton() {
    if (GameState::IsChallenge("Mirror"))
        GoToNextScene(std::string(kSongSelectScene));
    else
        unpause();
}

void PauseScreen::unpause() {
    if (!SceneChange::IsUnderWay()) GameState::Pause();
}

void PauseScreen::GoToNextScene(const std::string& sceneName) {
    if (SceneChange::IsUnderWay()) return;
    sfx->PlayOneShot(clickSFX, GameState::SFXGain());
    GameState::gameManager->jumpMenu->Owner().SetActive(false);
    SceneChange::Begin(sceneName == kSongSelectScene ? Retreat() : sceneName,
                       {.hideBanner = false, .songState = SongState::ClearLast});
}

}  // namespace vf
