#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/playback.h"
#include "platform/scene/component.h"

namespace vf {

/// Plays a clip, with the controls of `Playback`, and sound effects on top of it. Disabling it stops the clip.
class AudioSource final : public Component, public Playback {
public:
    static void Describe(Schema<AudioSource>& s);

    /// Plays `effect` to its end at the present pitch, and at `gain` (up to 2) times the present volume.
    void PlayOneShot(const AudioClip& effect, float gain = 1) const;
    /// The same, but from `seconds` of real time after the frame's moment on, to the sample: for a sound that is
    /// known in advance. One whose start has been mixed already starts as soon as can be.
    void PlayOneShotAfter(double seconds, const AudioClip& effect, float gain = 1) const;

    /// Plays whenever it becomes enabled.
    bool playOnWake = false;

private:
    /// Before the components that may take over what it plays.
    int Order() const override { return -900; }
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace vf
