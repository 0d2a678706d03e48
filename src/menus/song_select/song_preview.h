#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/tween/curve.h"

namespace vf {

class AudioSource;
struct Chart;
struct Song;

/// Plays the chosen song's excerpt over and over, fading it in and out. Its screen steps it.
class SongPreview final : public Component {
public:
    static void Describe(Schema<SongPreview>& s);

    void Play(const AudioClip& clip, std::shared_ptr<const Song> newSong);
    /// While `hushed` it fades out, and waits at its start.
    void Step(bool hushed);

    /// An alpha that peaks at `maxAlpha` every so many `beats` of the chart, and fades with the excerpt.
    float GetGlowEffect(const Chart& chart, float maxAlpha, float beats) const;

    /// Seconds since the excerpt began, its silent lead-in included.
    float timeElapsed = 0;

private:
    void OnApplicationPause(bool paused) override;
    float TargetVolume(bool hushed) const;
    void Rewind();

    Ref<AudioSource> audio;
    /// Loudness over the excerpt's length, both from 0 to 1.
    Curve songVolume;

    std::shared_ptr<const Song> song;
    bool suspended = false;  ///< The application is paused.
};

}  // namespace vf
