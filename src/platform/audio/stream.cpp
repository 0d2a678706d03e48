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
constexpr auto kRest = std::chrono::milliseconds(50);

}  // namespace

Stream::Stream(std::filesystem::path path, std::int64_t start, bool loop, Decoding decoding)
    : path(std::move(path)), start(start), loop(loop), decoding(decoding), oldest(start), decoded(start) {}

bool Stream::IsReady() const { return decoding == Decoding::OnRead || decoded >= start + kChunkSamples; }

void Stream::Read(std::int64_t first, std::span<StereoSample> samples) {
    oldest = std::max(oldest.load(), first - kKeptSamples);
    bool hasRoom = decoding == Decoding::OnRead;
    while (hasRoom && decoded < first + std::ssize(samples)) hasRoom = Decode();

    const std::int64_t begin = oldest;
    const std::int64_t end = decoded;
    for (std::int64_t index = first; StereoSample & sample : samples) {
        sample = index >= begin && index < end ? ring[index % kRingSamples] : StereoSample{};
        ++index;
    }
}

bool Stream::Decode() {
    const std::int64_t next = decoded;
    if (next + kChunkSamples > oldest + kRingSamples) return false;
    if (!file) {
        ring.resize(kRingSamples);
        file.emplace(path);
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
    added.push_back(std::move(stream));
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    wake.notify_one();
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
        std::erase_if(streams, [](const auto& stream) { return stream.use_count() == 1; });
        busy = false;
        for (const auto& stream : streams) busy |= stream->Decode();
    }
}

}  // namespace vf
