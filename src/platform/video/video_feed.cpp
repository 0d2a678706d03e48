/*
 * Passes pictures from a decoder to a player through `Shared`, whose mutex guards the frame
 * numbers, the newest picture and the error. `Want` sets the frame, `CatchUp` decodes it on the
 * feed's thread or inside `Take`, and `Take` hands the result over by swapping buffers. A decoding
 * error stops the work for good, since `IsBehind` is false from then on.
 */
#include "platform/video/video_feed.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <utility>

#include "platform/base/detached.h"

namespace vf {

struct VideoFeed::Shared {
    explicit Shared(const std::filesystem::path& path) : decoder(path) {}

    bool IsBehind() const { return wanted != decoded && error.empty(); }

    /// Decodes the wanted frame, with `lock` released meanwhile.
    void CatchUp(std::unique_lock<std::mutex>& lock) {
        // Copied because `Want` may change it while the lock is released; the feed is then still
        // behind and goes on to the latest wish, skipping those between.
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

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [this] { return IsBehind(); }) && !stop.stop_requested()) CatchUp(lock);
    }

    // The decoder and `working` are used without the lock, so just one side may call `CatchUp`:
    // the thread or `Take`, by the kind of decoding.
    VideoDecoder decoder;
    VideoPicture working;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::int64_t wanted = 0;
    // Differs from `wanted` at the start, so frame 0 is decoded without a call to `Want`.
    std::int64_t decoded = -1;
    VideoPicture newest;
    bool fresh = false;
    std::string error;
};

VideoFeed::VideoFeed(const std::filesystem::path& path, Decoding decoding)
    : decoding(decoding), shared(std::make_shared<Shared>(path)), format(shared->decoder.Format()) {
    if (decoding != Decoding::Ahead) return;
    // Captures copies of the shared pointers rather than `this`, as the thread may outlive the
    // feed.
    thread = std::thread([shared = shared, stop = stopping.get_token(), done = done] {
        shared->Run(stop);
        *done = true;
    });
}

VideoFeed::~VideoFeed() {
    if (!thread.joinable()) return;
    stopping.request_stop();
    KeepDetached(std::move(thread), done);
}

void VideoFeed::Want(std::int64_t frame) {
    const std::scoped_lock lock(shared->mutex);
    if (std::exchange(shared->wanted, frame) != frame) shared->wake.notify_one();
}

bool VideoFeed::IsPrepared() const {
    const std::scoped_lock lock(shared->mutex);
    return decoding == Decoding::OnTake || shared->decoded >= 0;
}

std::string VideoFeed::Error() const {
    const std::scoped_lock lock(shared->mutex);
    return shared->error;
}

bool VideoFeed::Take(VideoPicture& picture) {
    std::unique_lock lock(shared->mutex);
    if (decoding == Decoding::OnTake && shared->IsBehind()) shared->CatchUp(lock);
    if (shared->fresh) picture.swap(shared->newest);
    return std::exchange(shared->fresh, false);
}

}  // namespace vf
