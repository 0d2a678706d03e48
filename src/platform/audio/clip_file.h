#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sample_source.h"
#include "platform/audio/sound_file.h"

namespace vf {

/// What the handles of one `AudioClip` share.
class ClipFile {
public:
    ClipFile(std::string name, std::filesystem::path path);

    const std::string& Name() const { return name; }
    const std::filesystem::path& Path() const { return path; }
    /// Reads the header when first asked, and logs a file that cannot be read.
    const SoundFormat& Format();

    /// Whether the clip is so cheap to read that it is kept in memory rather than streamed.
    bool IsResident();
    std::shared_ptr<SampleSource> OpenResident(bool loop);
    /// The whole file, read now unless something still holds what was read before.
    SoundBytes Bytes();

private:
    std::string name;
    std::filesystem::path path;
    std::optional<SoundFormat> format;
    std::shared_ptr<std::vector<StereoSample>> resident;
    std::weak_ptr<const std::string> bytes;
};

}  // namespace vf
