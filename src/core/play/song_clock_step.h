#pragma once

#include "platform/scene/component.h"

namespace vf {

class GameManager;

/// Moves the song clock on at the top of the play scene's frame, ahead of the avatar, so that what the avatar times in
/// beats (the burst's beat, its window and shield pulse, the end of a character burst) goes by this frame's beat. The
/// rest of the play step comes after the avatar, whose position it judges by.
class SongClockStep final : public Component {
public:
    static void Describe(Schema<SongClockStep>& s);

    /// Before the avatar.
    int Order() const override { return -30; }

private:
    void OnUpdate() override;

    Ref<GameManager> gameManager;
};

}  // namespace vf
