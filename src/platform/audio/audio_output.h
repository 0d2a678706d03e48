#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sample_source.h"
#include "platform/audio/sound_card.h"
#include "platform/audio/sound_recorder.h"
#include "platform/audio/stream.h"
#include "platform/audio/voice.h"

namespace vf {

/// What stands behind `Audio` and the sources: the audio clock, the mixer, and the sound card when there is one.
class AudioOutput {
public:
    static AudioOutput& Get();

    /// Opens the sound card, in place of the one that is open. Warns when that fails.
    void OpenCard(int bufferSamples);
    void CloseCard();
    bool HasCard() const { return card.has_value(); }
    /// While held, the card plays silence and the audio clock stands, so that every sound goes on from where it was.
    void Hold(bool on);
    void Silence() { mixer.Clear(); }
    void StopStreaming() { streamer.Stop(); }

    /// Seconds, never running backwards: real time with a sound card, and otherwise the sum of `Advance`.
    double Now() const;
    void Advance(double seconds);
    double SinceAdvance() const { return Now() - frameBegan; }
    /// What the latest `Advance` mixed for want of a sound card.
    std::span<const StereoSample> LastMix() const { return lastMix; }
    /// From now on, also writes what `Advance` mixes to `path`. An empty path ends the recording.
    void Record(const std::filesystem::path& path);

    /// Makes the samples of a readable clip ready from `start` on, without waiting for them.
    std::shared_ptr<SampleSource> Open(const AudioClip& clip, std::int64_t start, bool loop);
    std::shared_ptr<Voice> Play(std::shared_ptr<SampleSource> source, Voice::Course course, float gain);
    /// Plays a readable clip through once, as soon as can be, or from `after` seconds after the latest `Advance` on.
    std::shared_ptr<Voice> PlayOnce(const AudioClip& clip, float gain, float pitch, std::optional<double> after = {});

private:
    /// Real seconds since the card was opened.
    double CardSeconds() const;

    Mixer mixer;
    Streamer streamer;
    std::vector<StereoSample> lastMix;
    std::optional<SoundRecorder> recorder;
    std::int64_t clockSamples = 0;  ///< The audio clock, less the time of the card that is open.
    double unmixedSamples = 0;      ///< The fraction of a sample that `Advance` carries over.
    double frameBegan = 0;          ///< The audio clock at the latest `Advance`.
    std::chrono::steady_clock::time_point cardOpened;
    /// While the output is held, since when. Letting it go moves `cardOpened` on by the time held.
    std::optional<std::chrono::steady_clock::time_point> heldSince;
    std::optional<SoundCard> card;  ///< Last, so that its thread ends before what it uses.
};

}  // namespace vf
