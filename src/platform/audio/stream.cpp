#include "platform/audio/stream.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace vf {
namespace {

constexpr std::int64_t kRingSamples = 65'536;
constexpr std::int64_t kChunkSamples = 2'048;
/// Kept behind the reader, which steps back when the device's clock is corrected.
constexpr std::int64_t kKeptSamples = 8'192;
/// How far past what it has decoded a stream may be cued again and kept: decoding that far takes less than opening
/// the file again and seeking.
constexpr std::int64_t kReachSamples = 8'192;
constexpr auto kRest = std::chrono::milliseconds(50);
/// The chunks a stream may decode in a frame without a thread: 8192 samples, ahead of the mixer at any rate above 6
/// frames a second, and a full window within a few frames.
constexpr int kStepsPerFrame = 4;

std::atomic<std::int64_t> lateSamples = 0;

/// Lets go of the streams that only `streams` holds, and decodes a chunk of each other; whether any had room.
bool DecodeEach(std::vector<std::shared_ptr<Stream>>& streams) {
    std::erase_if(streams, [](const auto& stream) { return stream.use_count() == 1; });
    bool busy = false;
    for (const auto& stream : streams) busy |= stream->Decode();
    return busy;
}

}  // namespace

Stream::Stream(EncodedSound encoded, std::int64_t start, bool loop, Decoding decoding)
    : encoded(std::move(encoded)), start(start), loop(loop), decoding(decoding), oldest(start), decoded(start) {}

bool Stream::IsReady() const { return decoding == Decoding::OnRead || decoded >= start + kChunkSamples; }

bool Stream::Holds(std::int64_t sample) const { return sample >= oldest && sample < decoded + kReachSamples; }

void Stream::Read(std::int64_t first, std::span<StereoSample> samples) {
    oldest = std::max(oldest.load(), first - kKeptSamples);
    const std::int64_t last = first + std::ssize(samples);
    if (decoding != Decoding::OnRead) lateSamples += std::max<std::int64_t>(last - std::max(first, decoded.load()), 0);
    bool hasRoom = decoding != Decoding::Ahead;
    while (hasRoom && decoded < last) hasRoom = Decode();

    const std::int64_t begin = oldest;
    const std::int64_t end = decoded;
    for (std::int64_t index = first; StereoSample & sample : samples) {
        sample = index >= begin && index < end ? ring[index % kRingSamples] : StereoSample{};
        ++index;
    }
}

std::int64_t Stream::LateSamples() { return lateSamples; }

bool Stream::Decode() {
    const std::int64_t next = decoded;
    if (next + kChunkSamples > oldest + kRingSamples) return false;
    if (!file) {
        ring.resize(kRingSamples);
        std::visit([this](const auto& from) { file.emplace(from); }, encoded);
        if (start > 0) file->Seek(start);
    }

    const std::int64_t length = file->Format().samples;
    std::int64_t count = std::min(kChunkSamples, kRingSamples - next % kRingSamples);
    if (loop && length > 0) {
        if (next > 0 && next % length == 0) file->Seek(0);
        count = std::min(count, length - next % length);
    }
    file->Read(std::span(ring).subspan(next % kRingSamples, count));
    decoded = next + count;
    return true;
}

void Streamer::Add(std::shared_ptr<Stream> stream) {
    const std::scoped_lock lock(mutex);
    // Without a thread, a frame's share at once: the mixer may read the stream before the next frame, and want more
    // than the one chunk that makes it ready.
    for (int step = 0; !threaded && step < kStepsPerFrame && stream->Decode(); ++step) {
    }
    added.push_back(std::move(stream));
    if (!threaded) return;
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    wake.notify_one();
}

void Streamer::Step() {
    if (threaded) return;
    // Nothing else touches the streams, so they stay in `added`.
    for (int step = 0; step < kStepsPerFrame && DecodeEach(added); ++step) {
    }
}

void Streamer::Stop() {
    thread.request_stop();
    if (thread.joinable()) thread.join();
    const std::scoped_lock lock(mutex);
    added.clear();
}

void Streamer::Run(const std::stop_token& stop) {
    std::vector<std::shared_ptr<Stream>> streams;
    bool busy = false;
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex);
            if (!busy) wake.wait_for(lock, stop, kRest, [this] { return !added.empty(); });
            streams.insert(streams.begin(), added.begin(), added.end());
            added.clear();
        }
        busy = DecodeEach(streams);
    }
}

}  // namespace vf
