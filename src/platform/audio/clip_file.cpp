/*
 * Loads what the sources of a clip share, each part when first asked for. The header's format
 * decides whether the clip is resident. A resident clip is decoded whole, once, and the sources
 * that `OpenResident` makes read that one buffer, each with its own loop setting. The encoded
 * bytes are held weakly, so they last only as long as something else uses them.
 */
#include "platform/audio/clip_file.h"

#include <cstdint>
#include <span>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/recycled.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

// Counted in the clip's own samples, 176,400: four seconds at 44,100 Hz, but eight at 22,050 Hz.
constexpr std::int64_t kMostResidentSamples = 4 * kMixRate;

class ResidentSamples : public SampleSource {
public:
    ResidentSamples(std::shared_ptr<const std::vector<StereoSample>> clip, bool loop)
        : clip(std::move(clip)), loop(loop) {}

    bool IsReady() const override { return true; }
    bool Holds(std::int64_t /*sample*/) const override { return true; }

    void Read(std::int64_t first, std::span<StereoSample> samples) override {
        const std::int64_t count = std::ssize(*clip);
        for (std::int64_t index = first; StereoSample & sample : samples) {
            // With a count of 100, index 250 becomes 50 and runs on from there.
            if (loop && index >= count) index %= count;
            sample = index >= 0 && index < count ? (*clip)[index] : StereoSample{};
            ++index;
        }
    }

private:
    std::shared_ptr<const std::vector<StereoSample>> clip;
    bool loop;
};

}  // namespace

ClipFile::ClipFile(std::string name, std::filesystem::path path) : name(std::move(name)), path(std::move(path)) {}

const SoundFormat& ClipFile::Format() {
    if (!format) {
        const SoundFile file(path);
        // A failed file still gets a format, of zero samples, so it is logged here only once.
        if (!file.Error().empty()) Log::Error("Cannot read the audio {}: {}", name, file.Error());
        format = file.Format();
    }
    return *format;
}

bool ClipFile::IsResident() { return !Format().compressed && Format().samples <= kMostResidentSamples; }

std::shared_ptr<SampleSource> ClipFile::OpenResident(bool loop) {
    if (!resident) {
        resident = std::make_shared<std::vector<StereoSample>>(Format().samples);
        SoundFile(path).Read(*resident);
    }
    return MakeRecycled<ResidentSamples>(resident, loop);
}

SoundBytes ClipFile::Bytes() {
    SoundBytes read = bytes.lock();
    if (!read) {
        // One that cannot be read is no sound file, as the library finds.
        read = std::make_shared<const std::string>(ReadFile(path).value_or(""));
        bytes = read;
    }
    return read;
}

}  // namespace vf
