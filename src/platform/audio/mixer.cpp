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

/// A card that dropped out makes the mix jump to catch up with the clock. The step that this leaves between two
/// buffers would click, so it is spread over this many samples: 1.5 ms.
constexpr std::size_t kSmoothingSamples = 64;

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
    continuesAt.reset();
}

void Mixer::Mix(std::span<StereoSample> mix, MixSpan span) {
    std::ranges::fill(mix, StereoSample{});
    const std::scoped_lock lock(mutex);
    const double start = span.start;
    for (std::size_t done = 0; done < mix.size(); done += kBlockSamples) {
        const std::span block = mix.subspan(done, std::min(kBlockSamples, mix.size() - done));
        for (const auto& voice : voices) voice->AddTo(block, span, scratch);
        span.start += kBlockSamples * span.perSample;
    }
    Limit(mix);
    Smooth(mix, start);
    continuesAt = start + static_cast<double>(mix.size()) * span.perSample;
}

void Mixer::Smooth(std::span<StereoSample> mix, double start) {
    if (mix.empty()) return;
    const double perSample = 1.0 / kMixRate;
    if (continuesAt && std::abs(start - *continuesAt) > perSample / 2) {
        const StereoSample step{lastSample.left - mix[0].left, lastSample.right - mix[0].right};
        const std::size_t count = std::min(kSmoothingSamples, mix.size());
        for (std::size_t i = 0; i < count; ++i) {
            const float share = 1 - static_cast<float>(i) / static_cast<float>(count);
            mix[i] = {std::clamp(mix[i].left + step.left * share, -kCeiling, kCeiling),
                      std::clamp(mix[i].right + step.right * share, -kCeiling, kCeiling)};
        }
    }
    lastSample = mix.back();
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
