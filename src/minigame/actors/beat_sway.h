#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Swings its object about where it started, in time with the song.
class BeatSway final : public Component {
public:
    /// A sine of the song beat.
    struct Wave {
        static void Describe(Schema<Wave>& s);
        float At(float beat) const;

        float magnitude = 0;
        float periodBeats = 1;  ///< From one side to the other.
        float offsetDegrees = 0;
    };

    static void Describe(Schema<BeatSway>& s);

private:
    /// After the song clock has moved, and before the stage tests for hits.
    int Order() const override { return 90; }
    void OnWake() override { startpos = Owner().LocalPosition(); }
    void OnUpdate() override;

    Wave x, y, turn;
    Vec2 startpos{0};
};

}  // namespace vf
