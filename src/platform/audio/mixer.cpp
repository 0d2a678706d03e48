#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace vf {
namespace {

/// Voices are mixed in blocks of at most this many samples. It is also the length of a change of gain: 6 ms.
constexpr std::size_t kBlockSamples = 256;
constexpr std::size_t kScratchSamples = 16 * kBlockSamples;

constexpr float kCeiling = 0.98f;
constexpr float kLimiterRecovery = 4.0f / kMixRate;  // Gain per sample.

}  // namespace

Mixer::Mixer() { scratch.reserve(kScratchSamples); }

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex);
    voices.push_back(std::move(voice));
}

void Mixer::Sweep() {
    const std::scoped_lock lock(mutex);
    std::erase_if(voices, [](const auto& voice) { return voice->IsFinished(); });
}

void Mixer::Clear() {
    const std::scoped_lock lock(mutex);
    voices.clear();
    limiterGain = 1;
}

void Mixer::Mix(std::span<StereoSample> mix, MixSpan span) {
    std::ranges::fill(mix, StereoSample{});
    const std::scoped_lock lock(mutex);
    for (std::size_t done = 0; done < mix.size(); done += kBlockSamples) {
        const std::span block = mix.subspan(done, std::min(kBlockSamples, mix.size() - done));
        for (const auto& voice : voices) voice->AddTo(block, span, scratch);
        span.start += kBlockSamples * span.perSample;
    }
    Limit(mix);
}

void Mixer::Limit(std::span<StereoSample> mix) {
    for (StereoSample& sample : mix) {
        const float peak = std::max(std::abs(sample.left), std::abs(sample.right));
        limiterGain = std::min(limiterGain + kLimiterRecovery, 1.0f);
        if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
        sample = {sample.left * limiterGain, sample.right * limiterGain};
    }
}

}  // namespace vf
