/*
 * Gives out handles that share a ClipFile. Named keeps one per packaged name for the program's
 * life, so equal names give equal clips; FromFile makes a new one each time, so two clips of the
 * same path differ.
 */
#include "platform/audio/audio_clip.h"

#include <functional>
#include <map>

#include "platform/assets/assets.h"
#include "platform/audio/clip_file.h"

namespace vf {

AudioClip AudioClip::Named(std::string_view name) {
    // `std::less<>` lets the lookup take a string_view without building a string. Names that
    // aren't found are not stored, so a later call looks again.
    static std::map<std::string, AudioClip, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;

    AudioClip clip;
    // The WAV file wins where both exist.
    for (const char* extension : {".wav", ".ogg"}) {
        if (const auto path = Assets::Locate(std::string(name) + extension)) {
            clip.file = std::make_shared<ClipFile>(std::string(name), *path);
            known.emplace(name, clip);
            break;
        }
    }
    return clip;
}

AudioClip AudioClip::FromFile(const std::filesystem::path& path) {
    AudioClip clip;
    clip.file = std::make_shared<ClipFile>(path.string(), path);
    return clip;
}

std::string AudioClip::Name() const { return file ? file->Name() : ""; }

float AudioClip::Length() const {
    // The check keeps an empty clip from dividing by zero. For example, 88200 samples at 44100 a
    // second last 2 seconds.
    return IsReadable() ? static_cast<float>(static_cast<double>(Samples()) / Frequency()) : 0;
}

int AudioClip::Frequency() const { return file ? file->Format().frequency : 0; }

std::int64_t AudioClip::Samples() const { return file ? file->Format().samples : 0; }

AudioClip Codec<AudioClip>::Read(const Value& value, Object*) {
    const std::string name = value.AsText();
    if (name.empty()) return {};
    AudioClip clip = AudioClip::Named(name);
    if (!clip) value.Fail("there is no audio clip " + name);
    return clip;
}

}  // namespace vf
