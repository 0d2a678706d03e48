#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <thread>
#include <variant>
#include <vector>

#include "platform/audio/sample_source.h"
#include "platform/audio/sound_file.h"
#include "platform/base/background.h"

namespace vf {

/// A sound file by its path, or read already.
using EncodedSound = std::variant<std::filesystem::path, SoundBytes>;

/// A window of decoded samples that moves forwards through a file. One thread may decode while another reads.
class Stream : public SampleSource {
public:
    enum class Decoding {
        Ahead,   ///< A `Streamer` keeps the window full, and a read never waits.
        OnRead,  ///< A read decodes what it needs.
        /// A `Streamer` keeps the window full from the game thread, a step each frame, and a read that finds it short
        /// (after a frame that took long) decodes the rest: it runs on that thread too, where no other can start.
        Stepped,
    };

    Stream(EncodedSound encoded, std::int64_t start, bool loop, Decoding decoding);

    bool IsReady() const override;
    bool Holds(std::int64_t sample) const override;
    void Read(std::int64_t first, std::span<StereoSample> samples) override;

    /// Decodes a little further. False when the window is full.
    bool Decode();

    /// What every stream that decodes ahead has been read of before it was decoded: see `Audio::LateSamples`.
    static std::int64_t LateSamples();

private:
    const EncodedSound encoded;
    const std::int64_t start;
    const bool loop;
    const Decoding decoding;

    std::optional<SoundFile> file;
    std::vector<StereoSample> ring;
    std::atomic<std::int64_t> oldest;   ///< The reader has given up everything before this sample.
    std::atomic<std::int64_t> decoded;  ///< One past the newest sample in the ring.
};

/// The thread that decodes streams ahead of the mixer, each for as long as something else holds it; or, where no thread
/// can start, the game thread, through `Step` each frame.
class Streamer {
public:
    explicit Streamer(bool threaded = kCanStartThreads) : threaded(threaded) {}

    /// How a stream that this streamer keeps full decodes.
    Stream::Decoding Ahead() const { return threaded ? Stream::Decoding::Ahead : Stream::Decoding::Stepped; }
    void Add(std::shared_ptr<Stream> stream);
    /// Ends the thread, which lets go of its streams. The next `Add` starts another.
    void Stop();
    /// Without a thread, decodes a frame's share ahead; with one, does nothing.
    void Step();

private:
    void Run(const std::stop_token& stop);

    const bool threaded;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<std::shared_ptr<Stream>> added;
    std::jthread thread;
};

}  // namespace vf
