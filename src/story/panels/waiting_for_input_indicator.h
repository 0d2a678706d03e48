#pragma once

#include "platform/novel/ui/novel_ui.h"

namespace vf {

/// The turning, pulsing mark that tells that the story waits for a tap. It colours the `Image` on its object.
class WaitingForInputIndicator final : public NovelUI {
public:
    static void Describe(Schema<WaitingForInputIndicator>& s);

    void Show();
    void Hide() { ChangeVisibility(false, 0); }

private:
    void OnUpdate() override;

    bool tintPingPong = true;
    Color pingColor{1, 1, 1, 0}, pongColor;
    /// Seconds of a pulse's rise, of which the first takes it to `pongColor`; and of the fade in.
    float pingPongTime = 1.5f, revealTime = 0.5f;
    /// Degrees a second.
    float rotationSpeed = 30;

    float showTime = 0, angle = 0;
};

}  // namespace vf
