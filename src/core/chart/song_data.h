#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/text_asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/template.h"

namespace vf {

/// What a song is made of. A packaged song has one record for the whole run, so records are compared by identity; the
/// developer song select makes its own from files.
struct SongData {
    static void Describe(Schema<SongData>& s);

    /// The packaged song of that code (docs/charts.md), or null when there is none. Throws `LoadError`.
    static std::shared_ptr<SongData> Find(std::string_view songCode);

    std::string SongCode;  ///< Also the key of its save records.
    Template Boss;
    TextAsset ChartFile;
    std::string FileData;       ///< A chart text that is used in place of `ChartFile`.
    std::string BulletAddress;  ///< Path of a pattern script outside the package; usually empty.
    AudioClip Audio;
    AudioClip AudioOverload;   ///< Played in place of `Audio` on OVERLOAD, where there is one.
    std::string AudioAddress;  ///< The files from which the developer song select takes those two.
    std::string AudioOverloadAddress;
    bool special = false;  ///< Counts in the extended rating only.

    std::string ReadChart() const;
};

/// A scene names a packaged song by its code.
template <>
struct Codec<std::shared_ptr<SongData>> {
    static std::shared_ptr<SongData> Read(const Value& value, Object*);
    static Value Write(const std::shared_ptr<SongData>& song) { return song ? song->SongCode : Value(); }
    static const SongData* Target(const std::shared_ptr<SongData>& song) { return song.get(); }
};

}  // namespace vf
