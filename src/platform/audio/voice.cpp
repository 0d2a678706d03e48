/*
 * Resamples one sound and adds it to a block of the mix. AddTo turns the block's clock time into a
 * place in the clip, has the source fill `scratch` around that place, and weighs neighbouring
 * samples with a kernel table built on first use. The two threads talk through atomics: targetGain
 * and stopping carry requests to the mixer, while finished, recent and recentCount carry results
 * back.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace vf {
namespace {

constexpr float kMostGain = 2;
/// A start in the middle of a clip would click, so it rises over this many samples.
constexpr double kRiseSamples = 128;

constexpr int kTaps = 8;
constexpr int kTapsBefore = kTaps / 2 - 1;
constexpr int kPhases = 1024;

using Kernel = std::array<float, kTaps>;

// A NaN fails the comparison, so it becomes silence just as a negative gain does.
float Permitted(float gain) { return gain > 0 ? std::min(gain, kMostGain) : 0; }

/// Lanczos weights for each fraction of a sample. The first passes samples through unchanged.
const std::array<Kernel, kPhases>& Kernels() {
    static const auto kernels = [] {
        const auto sinc = [](double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); };
        std::array<Kernel, kPhases> table{};
        for (int phase = 0; phase < kPhases; ++phase) {
            float sum = 0;
            for (int tap = 0; tap < kTaps; ++tap) {
                const double distance = tap - kTapsBefore - static_cast<double>(phase) / kPhases;
                // The second sinc is the window, which falls to zero 4 samples from the centre.
                sum += table[phase][tap] = static_cast<float>(sinc(distance) * sinc(2 * distance / kTaps));
            }
            // Weights that sum to 1 keep a constant signal at its level in every phase.
            for (float& weight : table[phase]) weight /= sum;
        }
        return table;
    }();
    return kernels;
}

/// The sound at `position` samples after `samples[kTapsBefore]`.
StereoSample Interpolate(std::span<const StereoSample> samples, double position) {
    // Rounds to the nearest 1/1024 of a sample: 2.25 gives 2304 steps, so phase 256 of the window
    // that begins at index 2. `position` must not be negative.
    const auto steps = static_cast<std::int64_t>(position * 2 * kPhases + 1) / 2;
    const Kernel& kernel = Kernels()[steps % kPhases];
    const std::span near = samples.subspan(steps / kPhases, kTaps);
    StereoSample sum;
    for (int tap = 0; tap < kTaps; ++tap) {
        sum.left += near[tap].left * kernel[tap];
        sum.right += near[tap].right * kernel[tap];
    }
    return sum;
}

}  // namespace

Voice::Voice(std::shared_ptr<SampleSource> source, Course course, float gain)
    : source(std::move(source)), course(course), gain(Permitted(gain)), targetGain(Permitted(gain)) {}

void Voice::SetGain(float value) { targetGain = Permitted(value); }

void Voice::CopyRecent(std::span<float, kSpectrumWindow> samples) const {
    // The slot to be written next holds the oldest sample. Until the ring has filled once, zeros
    // come first.
    std::size_t index = recentCount;
    for (float& sample : samples) sample = recent[index++ % kSpectrumWindow].load(std::memory_order_relaxed);
}

void Voice::AddTo(std::span<StereoSample> mix, MixSpan span, std::vector<StereoSample>& scratch) {
    // Read once, so that a Stop during the block cannot finish the voice without its fade.
    const bool last = stopping;
    if (last && recentCount == 0) finished = true;
    if (!course.startTime && source->IsReady()) course.startTime = span.start;
    if (course.startsWhole && recentCount == 0 && course.startTime)
        course.startTime = std::max(*course.startTime, span.start);
    if (finished || !course.startTime) return;

    const double step = span.perSample * course.samplesPerSecond;
    const double from = course.startSample + (span.start - *course.startTime) * course.samplesPerSecond;
    const double to = from + step * static_cast<double>(mix.size());
    const double whole = std::floor(from);
    // Rounding can carry the last position into the next sample, hence one more than the taps
    // need.
    scratch.resize(static_cast<std::size_t>(to - whole) + kTaps + 1);
    source->Read(static_cast<std::int64_t>(whole) - kTapsBefore, scratch);

    const float endGain = last ? 0 : targetGain.load();
    const float gainStep = (endGain - gain) / static_cast<float>(mix.size());
    double position = from - whole;
    std::size_t count = recentCount;
    for (StereoSample& sum : mix) {
        const StereoSample sample = Interpolate(scratch, position);
        // From startSample 1000, sample 1064 plays at half its level.
        const double rise = course.startSample > 0 ? (whole + position - course.startSample) / kRiseSamples : 1;
        const float level = gain * static_cast<float>(std::clamp(rise, 0.0, 1.0));
        sum.left += sample.left * level;
        sum.right += sample.right * level;
        recent[count++ % kSpectrumWindow].store(sample.left, std::memory_order_relaxed);
        position += step;
        gain += gainStep;
    }
    recentCount = count;
    // Drops the rounding error that the repeated additions left.
    gain = endGain;
    finished = last || to >= course.endSample;
}

}  // namespace vf
