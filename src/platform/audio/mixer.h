#pragma once

#include <memory>
#include <mutex>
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

    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<StereoSample> scratch;
    float limiterGain = 1;
};

}  // namespace vf
