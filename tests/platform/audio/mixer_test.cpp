/*
 * Mixes two buffers of a rising ramp and measures the largest step between neighbouring samples,
 * across the seam and inside the second buffer. As the level tells the position in time, the same
 * samples show both that a jump is smoothed and that the mixer arrives at the right place.
 */
#include "platform/audio/mixer.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace vf {
namespace {

/// A slow rise, so that any jump in time is a jump in level.
class Ramp final : public SampleSource {
public:
    bool IsReady() const override { return true; }
    void Read(std::int64_t first, std::span<StereoSample> samples) override {
        for (StereoSample& sample : samples) {
            const float level = static_cast<float>(first++ % 20'000) / 40'000;
            sample = {level, -level};
        }
    }
};

TEST(Mixer, AJumpOnTheClockIsEasedInWhereTimeRunsOnUntouched) {
    struct Case {
        double jump;  ///< Seconds skipped between the two buffers.
        float mostStep;
    };
    // The ramp climbs 1/40,000 a sample, well under the 1e-4 allowed without a jump. Skipping 0.1
    // s unsmoothed would be a step of 4,410 / 40,000 = 0.11.
    for (const auto [jump, mostStep] : {Case{0, 1e-4f}, Case{0.1, 0.005f}, Case{-0.05, 0.005f}}) {
        Mixer mixer;
        const Voice::Course course{0, 0, std::numeric_limits<double>::infinity(), kMixRate};
        mixer.Add(std::make_shared<Voice>(std::make_shared<Ramp>(), course, 1));
        std::vector<StereoSample> first(512), second(512);
        mixer.Mix(first, {.start = 1});
        mixer.Mix(second, {.start = 1 + 512.0 / kMixRate + jump});

        float step = std::abs(second[0].left - first.back().left);
        for (std::size_t i = 1; i < second.size(); ++i)
            step = std::max(step, std::abs(second[i].left - second[i - 1].left));
        EXPECT_LT(step, mostStep) << "after a jump of " << jump << " s";
        // By sample 200 the easing has to be over. For 0.1 s, 44,100 + 512 + 200 + 4,410 = 49,222
        // wraps to 9,222, a level of 0.23.
        const float late = static_cast<float>((44'100 + 512 + 200 + std::lround(jump * kMixRate)) % 20'000) / 40'000;
        EXPECT_NEAR(second[200].left, late, 1e-3) << "after a jump of " << jump << " s";
        EXPECT_NEAR(second[200].right, -late, 1e-3);
    }
}

}  // namespace
}  // namespace vf
