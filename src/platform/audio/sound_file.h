#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/sample_source.h"

namespace vf {

/// A whole encoded file read into memory, which any thread can decode without the file system.
using SoundBytes = std::shared_ptr<const std::string>;

struct SoundFormat {
    int frequency = 0;
    std::int64_t samples = 0;
    bool compressed = false;
};

/// Decodes an audio file to stereo. A file that cannot be read has an `Error` and no samples.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);
    explicit SoundFile(SoundBytes bytes);
    ~SoundFile();

    const std::string& Error() const { return error; }
    const SoundFormat& Format() const { return format; }

    void Seek(std::int64_t sample);
    /// Fills `samples`, with silence from where the file ends or is damaged.
    void Read(std::span<StereoSample> samples);

private:
    struct Decoder;

    SoundFile(const std::filesystem::path& path, SoundBytes bytes);

    std::unique_ptr<Decoder> decoder;
    SoundFormat format;
    std::string error;
};

}  // namespace vf
