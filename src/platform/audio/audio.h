#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"

namespace vf {

/// The sound output as a whole. Sounds that belong to a scene play through an `AudioSource`.
class Audio {
public:
    enum class Output {
        Device,  ///< The sound card, in real time.
        Manual,  ///< Nowhere: `Advance` runs the mixer, the same way on every run. This is the state before `Open`.
    };

    /// Without a usable sound card, `Device` warns once and behaves as `Manual`.
    static void Open(Output output);
    /// Ends every sound, releases the sound card and ends the thread that decodes ahead of it.
    static void Close();
    /// What `Open` was last given, whether or not there was a sound card.
    static Output Opened();

    /// Stops every sound where it is, and the clock that they play by, as while the game is in the background; or lets
    /// them go on. Without a sound card the clock is the frames' anyway.
    static void Hold(bool on);

    /// Samples that the sound card asks for at a time: 256, 512 or 1024. What is playing plays on through a change.
    static void SetBufferSize(int samples);
    static int BufferSize();

    /// Writes what `Manual` output mixes from now on to a WAV file, for listening to a scripted run. "" ends it.
    static void Record(const std::string& path);

    /// Called once in every frame, with its unscaled length.
    static void Advance(double seconds);
    /// Seconds that playback has run on since then, while the game's clocks stood at the start of the frame.
    static double FrameLag();
    /// Samples of streams decoding ahead that the mixer has come to before they were decoded, since the game began:
    /// a gap in the sound where a thread decodes them, or decoding in the mixer's own call where none can start.
    static std::int64_t LateSamples();

    /// Streams decode ahead, on a thread of their own (or a step each frame where none can start), when the sound card
    /// keeps the time, as in the game, or when this is set, as it is while frames are timed. Otherwise `Advance`
    /// decodes what it mixes, the same way on every run.
    static inline bool decodeAhead = false;

    /// Plays a sound that has no source and outlives the scene, at `gain` times the effect volume.
    static void PlayEffect(const AudioClip& clip, float gain = 1);
    /// From 0 to 2; 1 plays effects as they were recorded.
    static void SetEffectVolume(float volume);
};

}  // namespace vf
