/*
 * Shows the game-over overlay once when GameState::gameover is set, then carries out the first
 * choice made on it. GoToNextScene latches the choice and starts LoadScene, which waits briefly,
 * clears the flags and changes scene.
 */
#include "avatar/overlays/game_over_handler.h"

#include <utility>

#include "avatar/overlays/battle_exits.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

namespace vf {
namespace {

/// Long enough to see the button answer.
constexpr float kLeaveSeconds = 0.25f;

}  // namespace

void GameOverHandler::Describe(Schema<GameOverHandler>& s) {
    s.Field("gameoverScene", &GameOverHandler::gameoverScene);
    s.Field("retreatButton", &GameOverHandler::retreatButton);
    s.Field("retryButton", &GameOverHandler::retryButton);
    s.Field("shown", &GameOverHandler::shown);
    s.Field("sceneTransition", &GameOverHandler::sceneTransition);
    s.Operation("GoToNextScene", &GameOverHandler::GoToNextScene);
}

void GameOverHandler::OnUpdate() {
    // The exchange runs only once gameover is set, so `shown` stays false until then.
    if (!GameState::gameover || std::exchange(shown, true)) return;
    retreatButton->interactable = CanRetreat();
    retryButton->interactable = CanRestart();
    gameoverScene->SetActive(true);
}

void GameOverHandler::GoToNextScene(const std::string& sceneName) {
    // Only the first press counts; a second during the wait would start another load.
    if (std::exchange(sceneTransition, true)) return;
    // A choice made in the last moment must not be overtaken by the results.
    GameState::gameManager->goToEval = true;
    Start(LoadScene(kLeaveSeconds, sceneName));
}

// The name is taken by value because the coroutine outlives the caller's reference.
Routine GameOverHandler::LoadScene(float waitTime, std::string scene) {
    co_await Seconds(waitTime);
    GameState::paused = GameState::gameover = false;
    if (scene == kPlayScene) GameState::Reset();
    // The song-select name stands for a retreat, and Retreat picks the real destination.
    Scenes::Load(scene == kSongSelectScene ? Retreat() : scene);
}

}  // namespace vf
