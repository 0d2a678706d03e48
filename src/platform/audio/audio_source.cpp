/*
 * Exposes the playback controls to scenes and sends one-shot effects straight to AudioOutput. Each
 * effect is a voice of its own that this source keeps no hold of, so several can overlap.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/scene/describe.h"

namespace vf {

void AudioSource::Describe(Schema<AudioSource>& s) {
    s.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    s.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    s.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    s.Property("loop", &AudioSource::Loops, &AudioSource::SetLoop);
    s.Field("playOnWake", &AudioSource::playOnWake);
    s.Property("time", &AudioSource::Time, &AudioSource::SetTime);
    // Has no setter, so it can only be read.
    s.Property("isPlaying", &AudioSource::IsPlaying);
    s.Operation("Play", &AudioSource::Play);
    s.Operation("Stop", &AudioSource::Stop);
    s.Operation("Pause", &AudioSource::Pause);
    s.Operation("UnPause", &AudioSource::UnPause);
    s.Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::PlayOneShot(const AudioClip& effect, float gain) const {
    // Volume and pitch are taken now, and later changes don't reach the effect. Gain 2 at volume
    // 0.5 plays at 1.
    if (effect.IsReadable()) AudioOutput::Get().PlayOnce(effect, gain * Volume(), Pitch());
}

void AudioSource::PlayOneShotAfter(double seconds, const AudioClip& effect, float gain) const {
    // Counts from the latest Advance, not from this call: with the audio clock at 12 then, 0.25
    // seconds means a start at 12.25.
    if (effect.IsReadable()) AudioOutput::Get().PlayOnce(effect, gain * Volume(), Pitch(), seconds);
}

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

}  // namespace vf
