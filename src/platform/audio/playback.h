#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sample_source.h"
#include "platform/audio/spectrum.h"
#include "platform/audio/voice.h"

namespace vf {

/// The transport of one clip: play, pause and seek. None of it waits for the file.
class Playback {
public:
    Playback() = default;
    ~Playback() { Silence(); }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    const AudioClip& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const AudioClip& value);
    float Volume() const { return volume; }
    /// From 0 to 1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    /// The rate of play, from 0.05 to 4.
    void SetPitch(float value);
    bool Loops() const { return loop; }
    void SetLoop(bool value);

    /// Plays from where the clip was paused or set to. One that is playing starts over from there, and one that has
    /// run out from its beginning.
    void Play();
    /// Also rewinds.
    void Stop();
    void Pause();
    /// Does nothing unless paused.
    void UnPause();
    bool IsPlaying() const;

    /// In samples of the clip, with their fraction. It stays at the end of a clip that has run out.
    double Position() const;
    /// Held within the clip.
    void SetPosition(double sample);
    /// The position in seconds.
    double Time() const;
    void SetTime(double seconds);

    /// What is playing, before the volume; zeros when nothing is. Measured again only once more has been mixed, so
    /// that the visuals of one frame share a measurement.
    void GetSpectrum(std::span<float, kSpectrumBins> bins) const;

private:
    bool HasRunOut() const { return voice && !IsPlaying(); }
    double Length() const { return static_cast<double>(clip.Samples()); }
    double Speed() const { return static_cast<double>(clip.Frequency()) * pitch; }
    /// Halts at `sample` and begins to decode there, so that a later start loses nothing. A source that holds that
    /// sample already is kept.
    void Cue(double sample);
    void Launch();
    void Silence();
    /// Calls `change` and carries on from the same place.
    template <class Change>
    void Alter(Change change);

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    bool paused = false;
    double cue = 0;        ///< The sample at which the voice started or will start.
    double startTime = 0;  ///< When the voice started, on the audio clock.
    std::shared_ptr<SampleSource> cued;
    std::shared_ptr<Voice> voice;

    /// The latest spectrum, of the voice that is playing; forgotten with the voice.
    struct Measured {
        bool playing = false;
        std::size_t mixed = 0;  ///< The voice's count of mixed samples then.
        std::array<float, kSpectrumBins> bins{};
    };
    mutable std::optional<Measured> measured;
};

}  // namespace vf
