#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/audio/sample_source.h"

namespace vf {

/// The system's default sound device, which calls `fill` from its own thread for as long as it is open.
class SoundCard {
public:
    using Fill = std::function<void(std::span<StereoSample>)>;

    /// Throws `std::runtime_error` when there is no such device.
    SoundCard(int bufferSamples, Fill fill);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// While paused the card plays silence and `fill` is not called. Pausing waits for a call under way to end.
    void Pause(bool paused);

private:
    Fill fill;
    std::uint32_t device = 0;
};

}  // namespace vf
