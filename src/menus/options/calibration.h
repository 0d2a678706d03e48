#pragma once

#include <array>
#include <vector>

#include "core/judging/press_clock.h"
#include "menus/options/tap_log.h"
#include "platform/audio/audio_clip.h"
#include "platform/locale/locale.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class AudioSource;
class Group;
class Label;
class NoteBursts;
class SpriteRenderer;

/// The panel that measures the global offset (the template menus/calibration): it plays a steady beat, and the player
/// taps along, first by eye and then by ear.
class Calibration final : public Component {
public:
    static void Describe(Schema<Calibration>& s);

    /// Opens it, or closes it and leaves the offset as it is.
    void Activate();
    void acceptCalculation();
    void Retry();

    /// It is open.
    bool active = false;

private:
    static constexpr float kFirstBeat = -5;
    static constexpr float kNoResult = -100;
    /// After this many beats in a row, the notes and the heart stop helping.
    static constexpr int kSightedBeats = 3;

    struct BeatNote {
        Ref<SpriteRenderer> picture;
        float arrival = 0;
        /// 1 for the note that comes from the right, -1 for its partner.
        float side = 0;
        bool spawned = false;
    };

    void OnWake() override;
    void OnUpdate() override;

    void Open();
    void Close();
    void RestartClock();
    bool HasResult() const { return calculatedOffset != kNoResult; }
    void Run();
    /// `tapped` is the beat of the calibration's clock at which the finger came down.
    void logTouch(float tapped);
    void Finish();
    void ResetIdleRun();
    Routine ShowCalcButtons();
    void ShowResultButtons(bool shown);

    // What is seen and heard (calibration_display.cpp)
    void populateNotes();
    void SpawnNote();
    void UpdateNotes();
    void SoundBeat(bool flash);
    void setFade(float amount);
    void UpdateHeart();

    /// The story opens it, and it applies its result without asking.
    bool storyMode = false;
    float calibrationBPM = 60;
    /// Units of `track` a beat.
    float calibrationScrollSpeed = 3;
    AudioClip beatSFX;
    Ref<AudioSource> sfx;
    Sprite tapNote;
    Ref<NoteBursts> receptor, receptor2;
    /// The notes' parent.
    Ref<Object> track;
    /// Everything that fades in after the background.
    Ref<Group> content;
    Ref<Object> closeButton;
    Ref<SpriteRenderer> heartRenderer;
    Ref<Label> infoText, progressText, optionsOffset;
    std::array<LocalizedString, 2> calibMessages;

    float beat = kFirstBeat, lastTappedBeat = kFirstBeat;
    TapLog touches;
    PressClock pressClock;
    int calibrationCombo = 0;
    /// Runs that were well under way when the player stopped tapping.
    int calibrationResets = 0;
    float calculatedOffset = kNoResult;
    std::vector<BeatNote> notes;
    size_t curNote = 0;
    float heartFade = 1;
};

}  // namespace vf
