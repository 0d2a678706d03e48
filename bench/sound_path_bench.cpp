#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "support/test_scene.h"

namespace vf {
namespace {

constexpr int kHits = 200;

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1];
}

/// Plays the hit sound at random moments against the sound card's own callbacks, at each buffer size, and times how
/// long each waits to be mixed, in milliseconds. Without a sound card, the system's silent driver asks for buffers at
/// the same pace as a card would.
void HitSoundDelay(benchmark::State& state) {
    const TestScene scene;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Audio::SetBufferSize(static_cast<int>(state.range()));
    Audio::Open(Audio::Output::Device);
    if (!AudioOutput::Get().HasCard()) return state.SkipWithError("no sound device");
    const AudioClip hit = AudioClip::Named("sounds/avatar/hit");

    std::mt19937 random(20);
    std::uniform_real_distribution<double> pause(0, 0.03);
    std::vector<double> delays;
    for ([[maybe_unused]] auto pass : state) {
        for (int i = 0; i < kHits; ++i) {
            std::this_thread::sleep_for(std::chrono::duration<double>(pause(random)));
            const double played = Input::Now();
            const auto voice = AudioOutput::Get().PlayOnce(hit, 1, 1);
            while (voice->RecentCount() == 0 && Input::Now() - played < 1)
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            delays.push_back((Input::Now() - played) * 1000);
        }
    }
    state.counters["median_ms"] = Percentile(delays, 0.5);
    state.counters["p99_ms"] = Percentile(delays, 0.99);
    state.counters["max_ms"] = Percentile(delays, 1);
    Audio::Open(Audio::Output::Manual);
    Audio::SetBufferSize(512);
}
BENCHMARK(HitSoundDelay)->Arg(256)->Arg(512)->Arg(1024)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vf
