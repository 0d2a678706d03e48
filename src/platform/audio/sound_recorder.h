#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/audio/sample_source.h"

namespace vf {

/// Writes the mix to a WAV file of 32-bit floats, at the mixing rate, as it is made.
class SoundRecorder {
public:
    /// Throws `std::runtime_error` when the file cannot be made.
    explicit SoundRecorder(const std::filesystem::path& path);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    void Write(std::span<const StereoSample> samples);

private:
    struct File;

    std::unique_ptr<File> file;
};

}  // namespace vf
