#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/video/video_decoder.h"

namespace vf {

/// Keeps up with the frame that a player wants to show.
class VideoFeed {
public:
    enum class Decoding {
        Ahead,   ///< On a thread of its own, as soon as a frame is wanted.
        OnTake,  ///< Only when a picture is taken, so a video that nobody draws costs nothing.
    };

    /// Throws `std::runtime_error` for a file that is not a video.
    VideoFeed(const std::filesystem::path& path, Decoding decoding);

    const VideoFormat& Format() const { return decoder.Format(); }

    void Want(std::int64_t frame);
    /// Whether there is, or has been, a picture to take.
    bool IsPrepared() const;
    /// Why decoding has stopped, or "".
    std::string Error() const;
    /// Swaps the newest picture into `picture`. False when there is none since the last call.
    bool Take(VideoPicture& picture);

private:
    bool IsBehind() const { return wanted != decoded && error.empty(); }
    /// Decodes the wanted frame, with `lock` released meanwhile.
    void CatchUp(std::unique_lock<std::mutex>& lock);
    void Run(const std::stop_token& stop);

    const Decoding decoding;
    VideoDecoder decoder;
    VideoPicture working;

    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::int64_t wanted = 0;
    std::int64_t decoded = -1;
    VideoPicture newest;
    bool fresh = false;
    std::string error;

    std::jthread thread;
};

}  // namespace vf
