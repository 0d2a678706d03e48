/*
 * Finds a clip's file, preferring the one for the current locale, and reports a name without a
 * file as it is read.
 */
#include "platform/video/video_clip.h"

#include "platform/assets/assets.h"
#include "platform/locale/locale.h"

namespace vf {

std::optional<std::filesystem::path> VideoClip::Locate() const {
    const auto translated = Assets::Locate(name + "." + Locale::Current() + ".mp4");
    return translated ? translated : Assets::Locate(name + ".mp4");
}

VideoClip Codec<VideoClip>::Read(const Value& value, Object*) {
    VideoClip clip{value.AsText()};
    // An empty name means no video, so it passes unchecked.
    if (clip && !clip.Locate()) value.Fail("there is no video " + clip.name);
    return clip;
}

}  // namespace vf
