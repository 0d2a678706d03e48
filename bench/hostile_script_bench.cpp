#include <benchmark/benchmark.h>

#include "support/hostile_scripts.h"

namespace vf {
namespace {

/// The processor seconds that the game gives a script's top level.
constexpr double kLoadingSeconds = 3;
constexpr int kFrames = 2 * FrameBudget::kSpanFrames;

/// The longest frame of a hostile `UpdateCommand`, in milliseconds, over every run.
void HostileFrames(benchmark::State& state) {
    const HostileScript& script = HostileScripts()[state.range(0)];
    state.SetLabel(script.name);
    double longest = 0;
    for ([[maybe_unused]] auto pass : state)
        if (const std::optional<HeldFor> held = HoldInFrames(script, kFrames))
            longest = std::max(longest, held->seconds);
    state.counters["longestMs"] = longest * 1e3;
}
BENCHMARK(HostileFrames)
    ->DenseRange(0, static_cast<int>(HostileScripts().size()) - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// How long a hostile top level runs before the load is refused, in milliseconds.
void HostileLoad(benchmark::State& state) {
    const HostileScript& script = HostileScripts()[state.range(0)];
    state.SetLabel(script.name);
    double longest = 0;
    for ([[maybe_unused]] auto pass : state) longest = std::max(longest, HoldAtLoad(script, kLoadingSeconds).seconds);
    state.counters["longestMs"] = longest * 1e3;
}
BENCHMARK(HostileLoad)
    ->DenseRange(0, static_cast<int>(HostileScripts().size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vf
