#pragma once

#include <string>

#include "platform/assets/assets.h"
#include "platform/reflect/codec.h"

namespace vf {

/// A packaged text file that a scene or record names by its path. It is read when its text is asked for.
struct TextAsset {
    std::string path;

    std::string Text() const { return Assets::Read(path); }
    explicit operator bool() const { return !path.empty(); }
};

template <>
struct Codec<TextAsset> {
    static TextAsset Read(const Value& value, Object*) {
        if (value.IsNull()) return {};
        if (!Assets::Exists(value.AsText())) value.Fail("there is no asset '" + value.AsText() + "'");
        return {value.AsText()};
    }
    static Value Write(const TextAsset& asset) { return asset.path; }
};

}  // namespace vf
