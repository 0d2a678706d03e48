/*
 * Repeats an excerpt of a song, its loudness following a curve. `Play` sets the clip and rewinds,
 * then each `Step` moves the volume towards `TargetVolume`, starts or stops the source to match,
 * and rewinds when the excerpt's time is up. The curve and the loop both run on `timeElapsed`,
 * which adds up frame times and is not read from the source.
 */
#include "menus/song_select/song_preview.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/chart/sync_manager.h"
#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// Seconds of silence before an excerpt, so that a spinning wheel makes no noise.
constexpr float kLeadIn = 0.2f;
constexpr float kFadeOutPerSecond = 0.5f;

}  // namespace

void SongPreview::Describe(Schema<SongPreview>& s) {
    s.Field("audio", &SongPreview::audio);
    s.Field("songVolume", &SongPreview::songVolume);
    s.Field("timeElapsed", &SongPreview::timeElapsed);
}

void SongPreview::Play(const AudioClip& clip, std::shared_ptr<const Song> newSong) {
    song = std::move(newSong);
    audio->SetClip(clip);
    Rewind();
}

void SongPreview::Step(bool hushed) {
    if (!song || suspended) return;
    // Once a hushed excerpt has faded out, its clock is held back, so that it starts anew, lead-in
    // included, when the hush ends.
    if (hushed && audio->Volume() == 0) timeElapsed = 0;

    const float target = TargetVolume(hushed);
    // The rise is scaled by the gain, so silence to full gain takes a second at any setting, while
    // a fall from 1 takes two.
    const float rate = target > audio->Volume() ? GameState::MusicGain() : kFadeOutPerSecond;
    audio->SetVolume(MoveTowards(audio->Volume(), target, rate * Time::Delta()));

    // A silent excerpt stands at its start, where the decoder has time to get ahead.
    if (audio->Volume() > 0 && !audio->IsPlaying()) audio->Play();
    if (audio->Volume() == 0 && audio->IsPlaying()) {
        audio->Stop();
        audio->SetTime(song->previewstart);
    }

    timeElapsed += Time::Delta();
    if (song->previewlength > 0 && timeElapsed >= song->previewlength) Rewind();
}

float SongPreview::GetGlowEffect(const Chart& chart, float maxAlpha, float beats) const {
    if (!audio->IsPlaying() || GameState::MusicGain() <= 0) return 0;
    // With `beats` at 4, beat 0 has phase 0 and peaks, beat 2 has phase 0.5 and is dark, and beat
    // 4 peaks again.
    const float phase = Repeat(SyncManager::GetBeatAtTime(chart, static_cast<float>(audio->Time())) / beats, 1);
    return maxAlpha * std::abs(1 - 2 * phase) * std::min(audio->Volume() / GameState::MusicGain(), 1.f);
}

// Rewinds on pausing and on resuming alike, so the excerpt never picks up midway.
void SongPreview::OnApplicationPause(bool paused) {
    suspended = paused;
    if (song) Rewind();
}

float SongPreview::TargetVolume(bool hushed) const {
    // The length is tested here because the next line divides by it.
    if (hushed || timeElapsed < kLeadIn || song->previewlength <= 0) return 0;
    return GameState::MusicGain() * songVolume.At((timeElapsed - kLeadIn) / song->previewlength);
}

void SongPreview::Rewind() {
    timeElapsed = 0;
    audio->Stop();
    audio->SetVolume(0);
    audio->SetTime(song->previewstart);
}

}  // namespace vf
