#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace vf {

class AudioSource;

/// The story's music and sounds.
class NovelAudio final : public Component {
public:
    static void Describe(Schema<NovelAudio>& s);

    /// Cross-fades to a track of the set-up. The one that is playing just goes on.
    void PlayMusic(std::string_view track);
    void StopMusic() { wanted = false; }

    /// With `restart` it cuts off the last sound that was played in that way; otherwise sounds overlap.
    void PlayEffect(const AudioClip& clip, bool restart = false) const { Play(clip, effectVolume, restart); }
    void PlayVoice(const AudioClip& clip, bool restart) const { Play(clip, voiceVolume, restart); }

    float musicVolume = 1, effectVolume = 1, voiceVolume = 1;

private:
    struct Deck {
        Ref<AudioSource> source;
        float level = 0;
    };

    void OnWake() override;
    void OnUpdate() override;
    void Fade(Deck& deck, float target) const;
    void Play(const AudioClip& clip, float volume, bool restart) const;

    Deck current, former;
    /// The current deck is to be heard.
    bool wanted = false;
    Ref<AudioSource> overlapping, restarting;
};

}  // namespace vf
