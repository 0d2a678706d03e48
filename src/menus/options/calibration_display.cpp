/*
 * Draws the calibration screen: pairs of notes that close in from both sides on the beat, the
 * sound and flash of their arrival, the beating heart and the fade of the panel. Notes live in a
 * fixed pool that populateNotes fills and SpawnNote takes from in turn, so the pool has to exist
 * before the first spawn. UpdateNotes derives every position from the current beat instead of
 * adding up movement. setFade fades background and content one after the other, and drives the
 * heart while the background shows.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/feedback/note_bursts.h"
#include "core/state/game_state.h"
#include "menus/options/calibration.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/novel/novel.h"
#include "platform/time/time.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

// A spawn takes two notes, so 16 pairs can be under way before a slot is used again.
constexpr int kPoolSize = 32;
/// In pixels of a sprite, a hundred to the track's unit.
constexpr float kNoteWidth = 148;
/// Beats from a note's start to its arrival, and the distance at which it begins to show.
constexpr float kLeadBeats = 4, kVisibleDistance = 4;
constexpr float kBackgroundAlpha = 0.9f;

/// From 1 on the beat quickly down to 0.2, slowly on to 0, and up again.
float Heartbeat(float phase) {
    // The pieces meet without a jump: phase 0.1 gives 0.6, 0.2 gives 0.2, 0.5 gives 0.1, 0.8 gives
    // 0 and 0.9 gives 0.5.
    if (phase < 0.2f) return 1 - 4 * phase;
    return phase < 0.8f ? 0.2f - (phase - 0.2f) / 3 : (phase - 0.8f) / 0.2f;
}

}  // namespace

void Calibration::populateNotes() {
    curNote = 0;
    for (int index = 0; index < kPoolSize; ++index) {
        Object& object = Object::Create(fmt::format("Tap {}", index), track);
        // Brings a sprite of any size to the same width: one 296 pixels wide is scaled by 0.5.
        object.SetLocalScale(kNoteWidth / tapNote.Size().x);
        SpriteRenderer& picture = object.Add<SpriteRenderer>();
        picture.sprite = tapNote;
        picture.SetEnabled(false);
        notes.push_back({picture});
    }
}

void Calibration::SpawnNote() {
    for (const float side : {1, -1}) {
        BeatNote& note = notes[curNote];
        curNote = (curNote + 1) % notes.size();
        // Overwrites the slot whatever its state, but keeps the picture, which belongs to the
        // slot.
        note = {note.picture, beat + kLeadBeats, side, true};
        note.picture->SetEnabled(true);
        // Has to start at 0, since UpdateNotes takes an alpha above 0 to mean that the note has
        // begun to show.
        note.picture->color = kWhite.WithAlpha(0);
        note.picture->Owner().SetLocalRotation(-90 * side);
    }
}

void Calibration::UpdateNotes() {
    for (BeatNote& note : notes) {
        if (!note.spawned) continue;
        SpriteRenderer& picture = *note.picture;
        // Two beats ahead at a speed of 1.5 is a distance of 3, which gives a nearness of 0.25.
        const float distance = (note.arrival - beat) * calibrationScrollSpeed;
        picture.Owner().SetLocalPosition(Vec2(distance * note.side, 0));
        if (const float nearness = 1 - std::abs(distance) / kVisibleDistance; nearness > 0) {
            // From kSightedBeats on, notes that have not begun to show stay hidden, while those in
            // view finish their way.
            if (calibrationCombo < kSightedBeats || picture.color.a > 0) {
                picture.color = {1, nearness, 1, nearness};
            } else {
                picture.SetEnabled(false);
            }
        }
        if (distance > 0) continue;
        // One note of the pair sounds for both. This reads IsEnabled, so it has to come before the
        // picture is switched off below.
        if (note.side > 0) SoundBeat(picture.IsEnabled());
        note.spawned = false;
        picture.SetEnabled(false);
    }
}

void Calibration::SoundBeat(bool flash) {
    sfx->SetPitch(Random::Float(0.9f, 1));
    sfx->PlayOneShot(beatSFX, GameState::SFXGain());
    if (!flash) return;
    receptor->Display(NoteType::Tap);
    receptor2->Display(NoteType::Tap);
}

void Calibration::setFade(float amount) {
    float& background = Get<Image>()->color.a;
    if (amount > 0) {
        background = std::min(background + amount, kBackgroundAlpha);
        // The exact comparison works because std::min returns the cap itself.
        if (background == kBackgroundAlpha) content->alpha = Clamp01(content->alpha + amount);
    } else if (background > 0 && !active) {
        // Fading out runs in reverse: the background waits until the content has gone.
        content->alpha = Clamp01(content->alpha + amount);
        if (content->alpha == 0) {
            Get<Control>()->SetEnabled(false);
            background = std::max(background + amount, 0.f);
            if (storyMode) Novel::HideUI("CalibrationUI");
        }
    }
    content->touchable = active && content->alpha == 1;
    if (background > 0) UpdateHeart();
}

void Calibration::UpdateHeart() {
    constexpr float kRestingScale = 0.8f, kSwell = 0.3f, kFirstSwellBeat = -0.2f, kFadePerSecond = 0.5f;
    // Beat -0.2 wraps to phase 0.8, where the swell is 0, so the heart leaves its rest without a
    // jump.
    const float swell = beat > kFirstSwellBeat ? Heartbeat(Repeat(beat, 1)) : 0;
    heartRenderer->Owner().SetLocalScale((1 + kSwell * swell) * kRestingScale);
    const bool helping = calibrationCombo < kSightedBeats && !HasResult();
    heartFade = MoveTowards(heartFade, helping ? 1 : 0, kFadePerSecond * Time::Delta());
    heartRenderer->SetAlpha(heartFade);
}

}  // namespace vf
