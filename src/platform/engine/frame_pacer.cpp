#include "platform/engine/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "platform/input/devices.h"
#include "platform/render/screen.h"

namespace vf {
namespace {

/// How often the devices are asked for events while a frame waits: the most by which a stamp can be late, where the
/// system queues events only when asked.
constexpr auto kPollInterval = std::chrono::microseconds(500);

}  // namespace

void FramePacer::Wait() {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(Screen::frameRateLimit, 1)));
    deadline += period;
    if (Clock::now() >= deadline) {
        deadline = Clock::now();
        return;
    }
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        std::this_thread::sleep_until(std::min(now + kPollInterval, deadline));
        Devices::Poll();
    }
}

}  // namespace vf
