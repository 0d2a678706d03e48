#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/sample_source.h"
#include "platform/audio/voice.h"

namespace vf {

/// Sums the voices and keeps the sum within full scale. `Mix` may run on a thread of its own.
class Mixer {
public:
    Mixer();

    void Add(std::shared_ptr<Voice> voice);
    /// Frees the voices that have finished, so that `Mix` never has to.
    void Sweep();
    void Clear();

    void Mix(std::span<StereoSample> mix, MixSpan span);

private:
    void Limit(std::span<StereoSample> mix);
    /// Eases a mix that does not follow on from the last one into it, rather than letting it step.
    void Smooth(std::span<StereoSample> mix, double start);

    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<StereoSample> scratch;
    float limiterGain = 1;
    std::optional<double> continuesAt;  ///< Where on the audio clock the last mix ended.
    StereoSample lastSample;            ///< The last sample that it gave out.
};

}  // namespace vf
