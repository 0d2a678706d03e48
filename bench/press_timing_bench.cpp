#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "core/judging/press_time.h"
#include "platform/engine/frame_pacer.h"
#include "platform/input/devices.h"
#include "platform/render/screen.h"
#include "support/test_scene.h"

namespace vf {
namespace {

constexpr std::array kKeys = {Key::A, Key::S, Key::D, Key::F};
constexpr std::array kScancodes = {SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_F};
constexpr int kPresses = 300;
/// What a battle frame spends drawing, during which nobody asks the system for events.
constexpr auto kDrawing = std::chrono::milliseconds(3);

/// Stands in for a system that queues key presses from a thread of its own: one press a frame's length apart, each
/// at a random moment within its stretch, turning through the four column keys so that each is up again long before
/// it comes down.
class KeyPresser {
public:
    explicit KeyPresser(double period) : thread([this, period] { Run(period); }) {}
    ~KeyPresser() { thread.join(); }

    /// When the next press of a key was made, once it has been.
    std::optional<double> Take(int key) {
        const std::scoped_lock lock(mutex);
        if (made[key].empty()) return std::nullopt;
        const double moment = made[key].front();
        made[key].pop_front();
        return moment;
    }

private:
    void Run(double period) {
        std::mt19937 random(20);
        std::uniform_real_distribution<double> within(0, period);
        const double start = Input::Now() + period;
        for (int press = 0; press < kPresses; ++press) {
            const double moment = start + press * period + within(random);
            std::this_thread::sleep_for(std::chrono::duration<double>(moment - Input::Now()));
            const int key = press % static_cast<int>(kKeys.size());
            {
                const std::scoped_lock lock(mutex);
                made[key].push_back(Input::Now());
            }
            for (const bool down : {true, false}) {
                SDL_Event event{};
                event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
                event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
                event.key.keysym.scancode = kScancodes[key];
                SDL_PushEvent(&event);
            }
        }
    }

    std::mutex mutex;
    std::array<std::deque<double>, kKeys.size()> made;
    std::thread thread;
};

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[static_cast<size_t>(std::ceil(fraction * values.size())) - 1];
}

/// Presses keys at random moments within frames, through the window's event path as the game's loop runs it, and
/// compares the song time at which each is judged with the true one, in milliseconds. The frame's own song time is
/// what a judgment by the frame would take.
void PressTiming(benchmark::State& state) {
    const TestScene scene;
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    Screen::frameRateLimit = static_cast<int>(state.range());

    std::vector<double> judged, byFrame;
    for ([[maybe_unused]] auto pass : state) {
        KeyPresser presser(1.0 / Screen::frameRateLimit);
        FramePacer pacer;
        double songTime = 0;
        for (double previous = Input::Now(); judged.size() < kPresses && Devices::Poll();) {
            const double now = Input::Now();
            const double frameSongTime = songTime + (now - std::exchange(previous, now));
            Engine::Step(frameSongTime - songTime, now);
            for (size_t key = 0; key < kKeys.size(); ++key) {
                if (!Input::WasPressed(kKeys[key])) continue;
                const double trueTime = frameSongTime - (now - presser.Take(static_cast<int>(key)).value_or(now));
                const float pressTime = PressTime(static_cast<float>(frameSongTime), static_cast<float>(songTime),
                                                  Input::PressLateness(kKeys[key]), 1);
                judged.push_back(std::abs(pressTime - trueTime) * 1000);
                byFrame.push_back((frameSongTime - trueTime) * 1000);
            }
            songTime = frameSongTime;
            std::this_thread::sleep_for(kDrawing);
            pacer.Wait();
        }
    }
    state.counters["median_error_ms"] = Percentile(judged, 0.5);
    state.counters["p99_error_ms"] = Percentile(judged, 0.99);
    state.counters["max_error_ms"] = Percentile(judged, 1);
    state.counters["by_frame_p99_ms"] = Percentile(byFrame, 0.99);
    state.counters["by_frame_max_ms"] = Percentile(byFrame, 1);
    Screen::frameRateLimit = 60;
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
BENCHMARK(PressTiming)->Arg(60)->Arg(30)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vf
