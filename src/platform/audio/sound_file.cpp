#include "platform/audio/sound_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <sndfile.h>

#include "platform/base/owned.h"

namespace vf {
namespace {

constexpr int kHighestFrequency = 384'000;
constexpr std::int64_t kLongestOggPage = 255 * 1024;  // Samples.
constexpr float kLoudestSample = 4;

/// A file of floats can hold anything, and one NaN would silence the whole mix for good.
float Sane(float sample) { return std::isfinite(sample) ? std::clamp(sample, -kLoudestSample, kLoudestSample) : 0; }

}  // namespace

struct SoundFile::Decoder {
    Owned<SNDFILE, sf_close> file;
    SF_INFO info{};
    std::vector<float> interleaved;
    SoundBytes bytes;   ///< A file read into memory, which the library reads through `inMemory`.
    sf_count_t at = 0;  ///< The library's place in `bytes`.

    static Decoder& Of(void* decoder) { return *static_cast<Decoder*>(decoder); }
    static sf_count_t Size(void* decoder) { return std::ssize(*Of(decoder).bytes); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* decoder) {
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Of(decoder).at : Size(decoder);
        return Of(decoder).at = std::clamp<sf_count_t>(from + offset, 0, Size(decoder));
    }
    static sf_count_t Read(void* into, sf_count_t count, void* decoder) {
        Decoder& self = Of(decoder);
        count = std::clamp<sf_count_t>(count, 0, Size(decoder) - self.at);
        std::memcpy(into, self.bytes->data() + self.at, count);
        self.at += count;
        return count;
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* decoder) { return Of(decoder).at; }
    /// The library takes it by a pointer to change.
    static inline SF_VIRTUAL_IO inMemory{Size, Seek, Read, Write, Tell};
};

SoundFile::SoundFile(const std::filesystem::path& path) : SoundFile(path, nullptr) {}

SoundFile::SoundFile(SoundBytes bytes) : SoundFile({}, std::move(bytes)) {}

SoundFile::SoundFile(const std::filesystem::path& path, SoundBytes bytes) : decoder(std::make_unique<Decoder>()) {
    // The library keeps the outcome of opening in globals.
    static std::mutex opening;
    const std::scoped_lock lock(opening);

    SF_INFO& info = decoder->info;
    decoder->bytes = std::move(bytes);
    decoder->file.reset(decoder->bytes ? sf_open_virtual(&Decoder::inMemory, SFM_READ, &info, decoder.get())
                                       : sf_open(path.c_str(), SFM_READ, &info));
    if (!decoder->file) {
        error = sf_strerror(nullptr);
    } else if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.samplerate > kHighestFrequency) {
        error = "Its length or its sample rate is out of range.";
    } else {
        format = {info.samplerate, info.frames, (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV};
    }
}

SoundFile::~SoundFile() = default;

void SoundFile::Seek(std::int64_t sample) {
    if (!error.empty()) return;
    // The library misses when it seeks into an Ogg file's last page, so that stretch is reached by decoding.
    const std::int64_t lastExact = format.samples - (format.compressed ? kLongestOggPage : 0);
    std::int64_t at = std::max<std::int64_t>(std::min(sample, lastExact), 0);
    sf_seek(decoder->file.get(), at, SEEK_SET);
    std::array<StereoSample, 1024> skipped;
    for (; at < sample; at += std::ssize(skipped)) {
        Read(std::span(skipped).first(std::min<std::int64_t>(std::ssize(skipped), sample - at)));
    }
}

void SoundFile::Read(std::span<StereoSample> samples) {
    std::ranges::fill(samples, StereoSample{});
    if (!error.empty()) return;

    const int channels = decoder->info.channels;
    decoder->interleaved.resize(samples.size() * channels);
    const sf_count_t count = sf_readf_float(decoder->file.get(), decoder->interleaved.data(), std::ssize(samples));
    for (sf_count_t i = 0; i < count; ++i) {
        const float* sample = &decoder->interleaved[i * channels];
        samples[i] = {Sane(sample[0]), Sane(sample[channels > 1 ? 1 : 0])};
    }
}

}  // namespace vf
