#pragma once

#include <functional>

#include "minigame/rules/beat_schedule.h"
#include "platform/scene/component.h"

namespace vf {

/// A scripted stage: runs on top of normal play and fires actions on the song's beats.
class VoskNuke : public Component {
public:
    /// Does `action` at `beat`; if the song is already past it, then only while it is before `until`.
    void At(float beat, std::function<void()> action, float until = ActionEntry::kOneShot);
    /// Does `action` in every frame from `beat` until `end`.
    void During(float beat, std::function<void()> action, float end);
    /// The same in the frame's late step.
    void DuringLate(float beat, std::function<void()> action, float end);

protected:
    void OnUpdate() override;

    BeatSchedule schedule;

private:
    /// After the play screen, whose clock and touches it reads.
    int Order() const override { return 100; }
    void OnLateUpdate() override;
};

}  // namespace vf
