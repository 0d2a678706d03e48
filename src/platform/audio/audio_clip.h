#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reflect/codec.h"

namespace vf {

class ClipFile;

/// A cheap handle to a WAV or Ogg Vorbis file, or to nothing. The file is not opened until something is asked of it,
/// and then only its header is read: music is streamed while it plays.
class AudioClip {
public:
    AudioClip() = default;

    /// A packaged clip such as "sounds/ui/press". Empty when there is none of that name.
    static AudioClip Named(std::string_view name);
    /// Any file. One that is missing or is not audio gives a clip that is not `IsReadable` and plays nothing.
    static AudioClip FromFile(const std::filesystem::path& path);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// The packaged name or the path; "" for an empty clip.
    std::string Name() const;
    bool IsReadable() const { return Samples() > 0; }

    /// Seconds. Like the two below, 0 for a clip that is empty or unreadable.
    float Length() const;
    /// Samples per second.
    int Frequency() const;
    /// Samples in each channel.
    std::int64_t Samples() const;

private:
    friend class AudioOutput;

    std::shared_ptr<ClipFile> file;
};

/// The name of a packaged clip, or nothing.
template <>
struct Codec<AudioClip> {
    static AudioClip Read(const Value& value, Object* = nullptr);
    static Value Write(const AudioClip& clip) { return clip ? clip.Name() : Value(); }
};

}  // namespace vf
