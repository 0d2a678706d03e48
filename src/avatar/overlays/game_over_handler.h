#pragma once

#include <string>

#include "platform/ui/button.h"

namespace vf {

/// Offers a quick retry or retreat in the moments between the avatar's death and the results.
class GameOverHandler final : public Component {
public:
    static void Describe(Schema<GameOverHandler>& s);

    void GoToNextScene(const std::string& sceneName);

private:
    void OnUpdate() override;
    Routine LoadScene(float waitTime, std::string scene);

    Ref<Object> gameoverScene;
    Ref<Button> retreatButton, retryButton;

    bool shown = false;
    bool sceneTransition = false;
};

}  // namespace vf
