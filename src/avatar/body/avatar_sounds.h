#pragma once

#include "platform/audio/audio_source.h"

namespace vf {

/// The avatar's sound effects, played on the audio source of its object.
class AvatarSounds final : public Component {
public:
    static void Describe(Schema<AvatarSounds>& s);

    /// At most four to a beat, and none in the first beat of the lead-in.
    void CountIn();
    /// Hits in quick succession are softened, so that a chord is no louder than a note. A hit that is known in advance
    /// sounds `after` seconds from now, to the sample.
    void NoteHit(float after = 0);
    void FuseTick(float gain) const { Play(countdownAudio, gain); }
    void Click() const { Play(clickSFX); }
    void Burst() const { Play(burstAudio); }
    void Explosion() const { Play(explosionAudio); }
    void Damage() const { Play(DamageClip()); }
    void GameOver() const;

    const AudioClip& DamageClip() const;

private:
    static constexpr float kLongAgo = -100;

    void Play(const AudioClip& clip, float gain = 1) const;

    AudioClip countdownAudio, laserAudio, clickSFX, burstAudio, explosionAudio;
    AudioClip damagedAudio, damagedAudioDivine, gameOverAudioDivine;
    float lastSnap = kLongAgo, lastHitsound = kLongAgo;
};

}  // namespace vf
