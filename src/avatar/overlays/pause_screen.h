#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"

namespace vf {

/// The overlay of paused play: retreat on the left, restart in the middle and resume on the right. Under the challenge
/// "Mirror" the outer two trade their jobs, though not their faces.
class PauseScreen final : public Component {
public:
    static void Describe(Schema<PauseScreen>& s);

    void leftButton();
    void centerButton();
    void rightButton();
    void unpause();
    void GoToNextScene(const std::string& sceneName);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<Object> pauseScene;
    Ref<Button> retreatButton, restartButton, resumeButton;
    Ref<AudioSource> sfx;
    AudioClip clickSFX;

    bool shown = false;
};

}  // namespace vf
