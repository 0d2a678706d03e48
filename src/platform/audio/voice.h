#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/sample_source.h"
#include "platform/audio/spectrum.h"

namespace vf {

/// The stretch of the audio clock that a block of the mix stands for, in seconds.
struct MixSpan {
    double start = 0;
    double perSample = 1.0 / kMixRate;
};

/// One sound in the mix. Its place in its clip follows from the time alone, so the game knows it without asking the
/// mixer, and a sound that missed a block is still in step afterwards.
class Voice {
public:
    struct Course {
        std::optional<double> startTime;  ///< On the audio clock. Without one: as soon as can be, with nothing cut off.
        double startSample = 0;
        double endSample = 0;  ///< Infinite for a loop.
        double samplesPerSecond = kMixRate;
        /// A start that has been mixed already moves to the block that first takes the voice in, rather than losing
        /// the sound's beginning.
        bool startsWhole = false;
    };

    Voice(std::shared_ptr<SampleSource> source, Course course, float gain);

    // For the game's thread.
    const std::shared_ptr<SampleSource>& Source() const { return source; }
    /// Held within 0 to 2.
    void SetGain(float value);
    /// Fades out over the next block.
    void Stop() { stopping = true; }
    bool IsFinished() const { return finished; }
    /// The latest samples of the left channel, oldest first, before the gain.
    void CopyRecent(std::span<float, kSpectrumWindow> samples) const;
    /// How many samples have been mixed, which tells whether `CopyRecent` would give anything new.
    std::size_t RecentCount() const { return recentCount.load(std::memory_order_relaxed); }

    /// For the mixer: adds the voice to `mix`. `scratch` is working space.
    void AddTo(std::span<StereoSample> mix, MixSpan span, std::vector<StereoSample>& scratch);

private:
    const std::shared_ptr<SampleSource> source;
    Course course;
    float gain;
    std::atomic<float> targetGain;
    std::atomic<bool> stopping = false;
    std::atomic<bool> finished = false;

    std::array<std::atomic<float>, kSpectrumWindow> recent{};
    std::atomic<std::size_t> recentCount = 0;
};

}  // namespace vf
