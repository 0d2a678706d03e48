/*
 * Runs the audio clock and feeds the mixer. With a card, the card's callback mixes and the clock
 * is `clockSamples` plus the real time since opening; without one, Advance mixes each frame's
 * samples and adds them to `clockSamples`. Open readies a clip's samples, and Play wraps them in a
 * voice that the mixer holds.
 */
#include "platform/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/audio/clip_file.h"
#include "platform/audio/device_pacer.h"
#include "platform/base/log.h"
#include "platform/base/recycled.h"

namespace vf {
namespace {

/// Seconds. A process that was suspended for an hour must not mix that hour, in a gigabyte, when it goes on.
constexpr double kLongestMix = 60;

double ToSeconds(std::int64_t samples) { return static_cast<double>(samples) / kMixRate; }

}  // namespace

AudioOutput& AudioOutput::Get() {
    static AudioOutput output;
    return output;
}

void AudioOutput::OpenCard(int bufferSamples) {
    // Closing first banks the old card's time in `clockSamples` and ends its use of the clock
    // before `cardOpened` changes.
    CloseCard();
    cardOpened = std::chrono::steady_clock::now();
    // Opening while held makes both moments equal, so CardSeconds stays 0 until the hold ends.
    if (heldSince) heldSince = cardOpened;
    try {
        // The pacer lives in the callback, so each card starts with a fresh one.
        card.emplace(bufferSamples, [this, pacer = DevicePacer()](std::span<StereoSample> buffer) mutable {
            mixer.Mix(buffer, pacer.Next(ToSeconds(clockSamples) + CardSeconds(), buffer.size()));
        });
    } catch (const std::runtime_error& error) {
        Log::Warn("No sound device, so the game is silent: {}", error.what());
    }
    if (card && heldSince) card->Pause(true);
}

// The card's thread reads the clock only while the card plays, and pausing it or letting it go on hands the clock
// between the threads.
void AudioOutput::Hold(bool on) {
    // A repeated call changes nothing; otherwise a second hold would move `heldSince` and let the
    // clock jump.
    if (heldSince.has_value() == on) return;
    const auto now = std::chrono::steady_clock::now();
    if (on) {
        if (card) card->Pause(true);
        heldSince = now;
    } else {
        // Opened at 10, held at 15 and released at 20, `cardOpened` becomes 15, so CardSeconds
        // goes on from 5.
        cardOpened += now - *heldSince;
        heldSince.reset();
        if (card) card->Pause(false);
    }
}

void AudioOutput::CloseCard() {
    // Without a card, `cardOpened` is stale, and its time must not be added.
    if (!card) return;
    card.reset();
    // Rounds up to a whole sample, so the clock can't fall behind a time that Now has already
    // returned.
    clockSamples += std::llround(std::ceil(CardSeconds() * kMixRate));
}

double AudioOutput::CardSeconds() const {
    return std::chrono::duration<double>(heldSince.value_or(std::chrono::steady_clock::now()) - cardOpened).count();
}

double AudioOutput::Now() const { return ToSeconds(clockSamples) + (card ? CardSeconds() : 0); }

void AudioOutput::Advance(double seconds) {
    streamer.Step();
    if (!card) {
        // Carries the rounding error over, which may be negative: frames of 800.4 samples mix 800,
        // 801, 800, 801 and 800, which is 4002 in all, with no drift.
        unmixedSamples += std::min(seconds, kLongestMix) * kMixRate;
        const std::int64_t count = std::max(std::llround(unmixedSamples), 0LL);
        unmixedSamples -= static_cast<double>(count);
        lastMix.resize(count);
        // Now is still the time of the first sample here, so `clockSamples` must grow only after
        // the mix.
        mixer.Mix(lastMix, {.start = Now()});
        if (recorder) recorder->Write(lastMix);
        clockSamples += count;
    }
    frameBegan = Now();
    mixer.Sweep();
}

void AudioOutput::Record(const std::filesystem::path& path) {
    // The old recorder goes before the new one is made, even for the same path.
    recorder.reset();
    if (!path.empty()) recorder.emplace(path);
}

std::shared_ptr<SampleSource> AudioOutput::Open(const AudioClip& clip, std::int64_t start, bool loop) {
    if (clip.file->IsResident()) return clip.file->OpenResident(loop);
    // A card can't wait for decoding, so its streams decode ahead; otherwise they decode as the
    // mixer reads them, unless `decodeAhead` is set.
    const bool ahead = card || Audio::decodeAhead;
    auto stream =
        std::make_shared<Stream>(clip.file->Path(), start, loop, ahead ? streamer.Ahead() : Stream::Decoding::OnRead);
    if (ahead) streamer.Add(stream);
    return stream;
}

std::shared_ptr<Voice> AudioOutput::Play(std::shared_ptr<SampleSource> source, Voice::Course course, float gain) {
    auto voice = MakeRecycled<Voice>(std::move(source), course, gain);
    mixer.Add(voice);
    return voice;
}

std::shared_ptr<Voice> AudioOutput::PlayOnce(const AudioClip& clip, float gain, float pitch,
                                             std::optional<double> after) {
    // Pitch changes the reading rate: a clip of 44100 samples a second at pitch 1.5 is read at
    // 66150.
    const Voice::Course course{.startTime = after ? std::optional(frameBegan + *after) : std::nullopt,
                               .endSample = static_cast<double>(clip.Samples()),
                               .samplesPerSecond = static_cast<double>(clip.Frequency()) * pitch,
                               .startsWhole = true};
    return Play(Open(clip, 0, false), course, gain);
}

}  // namespace vf
