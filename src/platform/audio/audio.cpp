/*
 * Fronts the one AudioOutput, and itself remembers just the requested output, the card's buffer
 * size and the effect volume.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_output.h"

namespace vf {
namespace {

Audio::Output opened = Audio::Output::Manual;
int bufferSize = 512;
float effectVolume = 1;

}  // namespace

void Audio::Open(Output output) {
    opened = output;
    if (output == Output::Device) {
        AudioOutput::Get().OpenCard(bufferSize);
    } else {
        AudioOutput::Get().CloseCard();
    }
}

Audio::Output Audio::Opened() { return opened; }

void Audio::Close() {
    // Closing the card comes first, so its thread no longer mixes while the voices are cleared and
    // the streams stopped.
    Open(Output::Manual);
    AudioOutput::Get().Silence();
    AudioOutput::Get().StopStreaming();
}

void Audio::SetBufferSize(int samples) {
    // An unchanged size returns early, which spares a playing card from being reopened. Without a
    // card, the new size waits for the next Open.
    if (samples == bufferSize) return;
    bufferSize = samples;
    if (AudioOutput::Get().HasCard()) AudioOutput::Get().OpenCard(bufferSize);
}

int Audio::BufferSize() { return bufferSize; }

void Audio::Hold(bool on) { AudioOutput::Get().Hold(on); }

void Audio::Record(const std::string& path) { AudioOutput::Get().Record(path); }

void Audio::Advance(double seconds) { AudioOutput::Get().Advance(seconds); }

double Audio::FrameLag() { return AudioOutput::Get().SinceAdvance(); }

std::int64_t Audio::LateSamples() { return Stream::LateSamples(); }

void Audio::PlayEffect(const AudioClip& clip, float gain) {
    // A gain of 0.5 at effect volume 2 plays at 1.
    if (clip.IsReadable()) AudioOutput::Get().PlayOnce(clip, gain * effectVolume, 1);
}

void Audio::SetEffectVolume(float volume) { effectVolume = volume; }

}  // namespace vf
