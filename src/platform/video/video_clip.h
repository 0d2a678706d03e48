#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/reflect/codec.h"

namespace vf {

/// The name of a packaged video, such as "video/advert", or "" for none.
struct VideoClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const VideoClip&) const = default;

    /// Its file; of a video with words, the one in the current language.
    std::optional<std::filesystem::path> Locate() const;
};

template <>
struct Codec<VideoClip> {
    static VideoClip Read(const Value& value, Object* = nullptr);
    static Value Write(const VideoClip& clip) { return clip ? clip.name : Value(); }
};

}  // namespace vf
