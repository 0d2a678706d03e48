#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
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
    /// Leaves a picture that is being decoded to finish on its own, so that nobody waits for it; the thread is then
    /// kept as `KeepDetached` keeps one, until it ends or the game closes.
    ~VideoFeed();
    VideoFeed(const VideoFeed&) = delete;
    VideoFeed& operator=(const VideoFeed&) = delete;

    const VideoFormat& Format() const { return format; }

    void Want(std::int64_t frame);
    /// Whether there is, or has been, a picture to take.
    bool IsPrepared() const;
    /// Why decoding has stopped, or "".
    std::string Error() const;
    /// Swaps the newest picture into `picture`. False when there is none since the last call.
    bool Take(VideoPicture& picture);

private:
    /// What the feed shares with its thread, which keeps it until the thread ends.
    struct Shared;

    const Decoding decoding;
    const std::shared_ptr<Shared> shared;
    const VideoFormat format;
    std::stop_source stopping;
    /// Set by the thread as it ends.
    const std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;
};

}  // namespace vf
