/*
 * Turns play, pause and seek into a source that decodes and a voice that plays it. `Cue` halts and
 * readies a source at a sample, and `Launch` hands that source to the output and notes the time,
 * so a change in mid-play goes through both in that order. While there is a voice, the position is
 * not stored but worked out from the cue, the audio clock and the speed. A voice that has run out
 * stays until the next cue or stop, which is how a clip at its end is told from a halted one.
 */
#include "platform/audio/playback.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/audio/audio_output.h"

namespace vf {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;

/// As `std::clamp`, with NaN counting as too low.
template <class Number>
Number Within(Number value, Number low, Number high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

template <class Change>
void Playback::Alter(Change change) {
    const bool wasPlaying = IsPlaying();
    // Taken before the change, since the pitch and the loop both enter into the position. A clip
    // that has run out goes back to 0 but is not started.
    const double position = HasRunOut() ? 0 : Position();
    change();
    Cue(position);
    if (wasPlaying) Launch();
}

void Playback::SetClip(const AudioClip& value) {
    if (value == clip) return;
    Stop();
    clip = value;
    Cue(0);
}

void Playback::SetVolume(float value) {
    volume = Within(value, 0.0f, 1.0f);
    if (voice) voice->SetGain(volume);
}

void Playback::SetPitch(float value) {
    value = Within(value, kLowestPitch, kHighestPitch);
    if (value != pitch) Alter([&] { pitch = value; });
}

void Playback::SetLoop(bool value) {
    if (value == loop) return;
    Alter([&] {
        // A source numbers a loop's samples on past its end.
        Silence();
        // `Cue` would otherwise keep a source that was opened for the other loop setting.
        cued = nullptr;
        loop = value;
    });
}

void Playback::Play() {
    if (!clip.IsReadable()) return;
    if (!cued) Cue(HasRunOut() ? 0 : cue);
    Launch();
}

void Playback::Stop() {
    Silence();
    paused = false;
    cue = 0;
    cued = nullptr;
}

void Playback::Pause() {
    if (!IsPlaying()) return;
    Cue(Position());
    paused = true;
}

void Playback::UnPause() {
    if (paused) Play();
}

bool Playback::IsPlaying() const { return voice && (loop || Position() < Length()); }

double Playback::Position() const {
    if (!voice) return cue;
    // Cued at 44,100 in a clip of 44,100 Hz at pitch 2, it stands half a second later at 44,100 +
    // 0.5 * 88,200 = 88,200.
    const double position = cue + (AudioOutput::Get().Now() - startTime) * Speed();
    return loop ? std::fmod(position, Length()) : std::min(position, Length());
}

void Playback::SetPosition(double sample) {
    const bool wasPlaying = IsPlaying();
    Cue(std::round(Within(sample, 0.0, Length())));
    if (wasPlaying) Launch();
}

double Playback::Time() const { return clip.IsReadable() ? Position() / clip.Frequency() : 0; }

void Playback::SetTime(double seconds) { SetPosition(seconds * clip.Frequency()); }

void Playback::GetSpectrum(std::span<float, kSpectrumBins> bins) const {
    const bool playing = IsPlaying();
    const std::size_t mixed = playing ? voice->RecentCount() : 0;
    if (!measured || measured->playing != playing || measured->mixed != mixed) {
        std::array<float, kSpectrumWindow> samples{};
        if (playing) voice->CopyRecent(samples);
        measured.emplace(Measured{.playing = playing, .mixed = mixed});
        MeasureSpectrum(samples, measured->bins);
    }
    std::ranges::copy(measured->bins, bins.begin());
}

void Playback::Cue(double sample) {
    // The music is cued where its song's clock stands just before it starts or goes on, close to where it was cued
    // or paused before: the source of then, decoded ahead for a while, has those samples already.
    std::shared_ptr<SampleSource> source = cued ? std::move(cued) : voice ? voice->Source() : nullptr;
    // Only after the source has been taken, as this lets go of the voice it may come from.
    Silence();
    cue = sample;
    const auto first = static_cast<std::int64_t>(cue);
    if (source && source->Holds(first)) {
        cued = std::move(source);
    } else {
        cued = clip.IsReadable() ? AudioOutput::Get().Open(clip, first, loop) : nullptr;
    }
}

void Playback::Launch() {
    AudioOutput& output = AudioOutput::Get();
    paused = false;
    startTime = output.Now();
    const double end = loop ? std::numeric_limits<double>::infinity() : Length();
    // The move leaves `cued` empty, so a `Play` in mid-play cues at `cue` again and starts over
    // from there.
    voice = output.Play(std::move(cued), {startTime, cue, end, Speed()}, volume);
    measured.reset();
}

void Playback::Silence() {
    if (voice) std::exchange(voice, nullptr)->Stop();
    measured.reset();
}

}  // namespace vf
