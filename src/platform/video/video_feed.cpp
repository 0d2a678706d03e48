#include "platform/video/video_feed.h"

#include <stdexcept>
#include <utility>

namespace vf {

VideoFeed::VideoFeed(const std::filesystem::path& path, Decoding decoding) : decoding(decoding), decoder(path) {
    if (decoding == Decoding::Ahead) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void VideoFeed::Want(std::int64_t frame) {
    const std::scoped_lock lock(mutex);
    if (std::exchange(wanted, frame) != frame) wake.notify_one();
}

bool VideoFeed::IsPrepared() const {
    const std::scoped_lock lock(mutex);
    return decoding == Decoding::OnTake || decoded >= 0;
}

std::string VideoFeed::Error() const {
    const std::scoped_lock lock(mutex);
    return error;
}

bool VideoFeed::Take(VideoPicture& picture) {
    std::unique_lock lock(mutex);
    if (decoding == Decoding::OnTake && IsBehind()) CatchUp(lock);
    if (fresh) picture.swap(newest);
    return std::exchange(fresh, false);
}

void VideoFeed::CatchUp(std::unique_lock<std::mutex>& lock) {
    const std::int64_t frame = wanted;
    lock.unlock();
    try {
        decoder.Decode(frame, working);
        lock.lock();
        newest.swap(working);
        decoded = frame;
        fresh = true;
    } catch (const std::runtime_error& failure) {
        lock.lock();
        error = failure.what();
    }
}

void VideoFeed::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return IsBehind(); }) && !stop.stop_requested()) CatchUp(lock);
}

}  // namespace vf
