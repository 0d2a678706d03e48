#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/base/ordered_map.h"
#include "platform/render/sprite.h"

namespace vf {

/// Someone who has lines.
struct Speaker {
    static void Describe(Schema<Speaker>& s);

    /// Their own colour, paled to read well as running text.
    Color MessageColor() const;

    std::array<std::string, 2> name;  ///< English and Japanese.
    Color color;
    bool model = false;  ///< Otherwise they are only a voice.
    Sprite avatar;
    /// Heard as their lines are revealed, in place of the printer's own sound.
    AudioClip sound;
    /// That sound starts over when it is still playing.
    bool clipSound = true;
};

/// What the scripts can name: content/story/setup.yaml.
struct NovelSetup {
    static void Describe(Schema<NovelSetup>& s);
    static const NovelSetup& Get();

    /// These throw for an unknown name.
    const Speaker& SpeakerNamed(std::string_view id) const;
    const AudioClip& TrackNamed(std::string_view track) const;

    std::string titleScript, startScript;
    OrderedMap<std::string, Speaker> speakers;
    OrderedMap<std::string, AudioClip> tracks;
};

}  // namespace vf
