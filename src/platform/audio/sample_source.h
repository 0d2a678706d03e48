#pragma once

#include <cstdint>
#include <span>

namespace vf {

/// Samples per second of the mix.
constexpr int kMixRate = 44100;

struct StereoSample {
    float left = 0;
    float right = 0;
};

/// A clip's samples as the mixer reads them. A looping clip is numbered on past its end.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    /// Whether a read at the starting point would find its samples.
    virtual bool IsReady() const = 0;
    /// Whether reads from `sample` on would find their samples soon, without starting over: a clip cued again there
    /// can keep this source rather than open another.
    virtual bool Holds(std::int64_t /*sample*/) const { return false; }
    /// Gives silence for whatever lies outside the clip or has not been decoded in time.
    virtual void Read(std::int64_t first, std::span<StereoSample> samples) = 0;
};

}  // namespace vf
