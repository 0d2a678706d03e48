/*
 * Measures the offset from taps along a steady beat. While the panel is open and has no result,
 * OnUpdate calls Run, which advances the beat clock, spawns notes and logs taps until enough beats
 * are gathered. Finish then turns the taps into calculatedOffset, which stops the clock until the
 * result is accepted, retried or dropped by closing. In story mode the panel opens on a request
 * from the novel's variables and accepts its result by itself.
 */
#include "menus/options/calibration.h"

#include <cmath>

#include <fmt/core.h>

#include "core/feedback/note_bursts.h"
#include "core/judging/press_clock.h"
#include "core/state/game_state.h"
#include "menus/options/held_value.h"
#include "platform/audio/audio_source.h"
#include "platform/base/numbers.h"
#include "platform/input/input.h"
#include "platform/novel/novel.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/control.h"

namespace vf {
namespace {

constexpr int kBeatsNeeded = 16;
/// A run of this many beats is well under way.
constexpr int kSettledBeats = 4;
/// Beats without a tap that end a run, and the settled runs that may end so before the story moves on.
constexpr float kIdleBeats = 4.5f;
constexpr int kStoryAttempts = 2;
constexpr float kFadePerSecond = 2;
/// Seconds for which a last tap cannot land on the result's buttons.
constexpr float kResultDelay = 0.5f;

// Resets the variable as it reads it, so one request opens the panel once. Otherwise it would open
// again on the update after Close.
bool TakeStoryRequest() {
    constexpr char kVariable[] = "StoryCalibrationOn";
    if (Novel::Variables().Text(kVariable) != "1") return false;
    Novel::Variables().Set(kVariable, "0");
    return true;
}

}  // namespace

void Calibration::Describe(Schema<Calibration>& s) {
    s.Field("storyMode", &Calibration::storyMode);
    s.Field("calibrationBPM", &Calibration::calibrationBPM);
    s.Field("calibrationScrollSpeed", &Calibration::calibrationScrollSpeed);
    s.Field("beatSFX", &Calibration::beatSFX);
    s.Field("sfx", &Calibration::sfx);
    s.Field("tapNote", &Calibration::tapNote);
    s.Field("receptor", &Calibration::receptor);
    s.Field("receptor2", &Calibration::receptor2);
    s.Field("track", &Calibration::track);
    s.Field("content", &Calibration::content);
    s.Field("closeButton", &Calibration::closeButton);
    s.Field("heartRenderer", &Calibration::heartRenderer);
    s.Field("infoText", &Calibration::infoText);
    s.Field("progressText", &Calibration::progressText);
    s.Field("optionsOffset", &Calibration::optionsOffset);
    s.Field("calibMessages", &Calibration::calibMessages);
    s.Field("active", &Calibration::active);
    s.Field("beat", &Calibration::beat);
    s.Field("lastTappedBeat", &Calibration::lastTappedBeat);
    s.Field("calibrationCombo", &Calibration::calibrationCombo);
    s.Field("calibrationResets", &Calibration::calibrationResets);
    s.Field("calculatedOffset", &Calibration::calculatedOffset);
    s.Operation("Activate", &Calibration::Activate);
    s.Operation("acceptCalculation", &Calibration::acceptCalculation);
    s.Operation("Retry", &Calibration::Retry);
}

void Calibration::OnWake() { closeButton->SetActive(!storyMode); }

void Calibration::OnUpdate() {
    if (active) {
        setFade(kFadePerSecond * Time::Delta());
        if (!HasResult()) Run();
    } else if (storyMode && TakeStoryRequest()) {
        Open();
    } else {
        setFade(-kFadePerSecond * Time::Delta());
    }
}

void Calibration::Activate() { active ? Close() : Open(); }

void Calibration::Open() {
    GameState::CalibrationActive = active = true;
    Get<Control>()->SetEnabled(true);
    // Puts the beat back to -5, which at 60 BPM gives five seconds of lead-in before beat 0.
    RestartClock();
    populateNotes();
}

void Calibration::Close() {
    GameState::CalibrationActive = active = false;
    ShowResultButtons(false);
    progressText->SetAlpha(0);
    // Lets go of the references to the notes' pictures before the track's children are destroyed.
    notes.clear();
    track->DestroyChildren();
    // Not every panel has this label. acceptCalculation sets the new offset before it calls Close,
    // so the text shows the value now in force.
    if (optionsOffset) optionsOffset->SetText(SettingText(HeldValue::Offset));
    if (storyMode) GameState::SkipCalibrationPassed = true;
}

void Calibration::RestartClock() {
    beat = lastTappedBeat = kFirstBeat;
    pressClock.Clear();
    calibrationCombo = 0;
    calculatedOffset = kNoResult;
    touches.Clear();
}

void Calibration::Run() {
    // The comparison serves as the index: a combo of 3 picks message 0, and 4 picks message 1.
    infoText->SetKey(calibMessages[calibrationCombo >= kSettledBeats]);
    const float before = beat;
    beat += calibrationBPM / 60 * Time::Delta();
    // A tap that a busy page hands over frames late is counted back through them to its beat.
    pressClock.Frame(beat, Input::FrameMoment().value_or(Time::Real()));
    // True in the frame that passes a whole beat: going from 2.98 to 3.01, the floor rises from 2
    // to 3.
    if (std::floor(beat) > std::floor(before)) SpawnNote();
    UpdateNotes();
    const auto tapAlong = [&](float lateness) {
        const float tapped = pressClock.At(lateness, calibrationBPM / 60);
        // Taps during the lead-in are dropped, but one slightly ahead of beat 0 counts: -0.4
        // rounds to 0, while -0.6 rounds to -1.
        if (RoundToInt(tapped) >= 0) logTouch(tapped);
    };
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began) tapAlong(touch.lateness);
    // At a desk Space taps along as well as the mouse.
    if (Input::WasPressed(Key::Space)) tapAlong(Input::PressLateness(Key::Space));
    // Follows the taps, so the one that completes the count finishes the run in the same frame.
    if (touches.Beats() >= kBeatsNeeded) Finish();
    if (beat - lastTappedBeat > kIdleBeats) ResetIdleRun();
}

void Calibration::logTouch(float tapped) {
    // Set even for a tap that the log turns down, so such a tap still keeps the run from going
    // idle.
    lastTappedBeat = tapped;
    if (!touches.Add(tapped)) return;
    // The fifth accepted tap gives 5 / 16 = 0.3125, shown as 31% at that same opacity.
    const float progress = static_cast<float>(++calibrationCombo) / kBeatsNeeded;
    progressText->SetText(fmt::format("{}%", TruncateToInt(progress * 100)));
    progressText->SetAlpha(progress);
}

void Calibration::Finish() {
    // The sign is flipped: a culled mean of 0.05 becomes an offset of -0.05. It has to be set
    // before acceptCalculation, which does nothing without a result.
    calculatedOffset = -touches.CulledMean();
    calibrationCombo = 0;
    if (storyMode) return acceptCalculation();
    infoText->SetText(Locale::Format("options.calibrated", OffsetText(calculatedOffset)));
    Start(ShowCalcButtons());
}

// Run calls this every frame for as long as the player stays idle, since lastTappedBeat is left
// alone. Clearing the touches is what makes a settled run count only once.
void Calibration::ResetIdleRun() {
    calibrationCombo = 0;
    progressText->SetAlpha(0);
    if (touches.Beats() >= kSettledBeats) ++calibrationResets;
    touches.Clear();
    // Closing here leaves the offset unchanged, yet Close still sets SkipCalibrationPassed as it
    // does after a result.
    if (storyMode && calibrationResets >= kStoryAttempts) Close();
}

Routine Calibration::ShowCalcButtons() {
    co_await Seconds(kResultDelay);
    // The panel may have been closed during the wait, and the buttons must not appear on it then.
    if (!active) co_return;
    ShowResultButtons(true);
    progressText->SetAlpha(0);
}

void Calibration::ShowResultButtons(bool shown) {
    for (const char* name : {"CONFIRM", "REDO"}) Owner().Child(name).SetActive(shown);
}

void Calibration::acceptCalculation() {
    // Keeps the kNoResult marker of -100 from being saved as an offset.
    if (!active || !HasResult()) return;
    GameState::GlobalOffset = calculatedOffset;
    GameState::saveSettings();
    Close();
}

void Calibration::Retry() {
    ShowResultButtons(false);
    // Clearing the result is enough to resume: the panel is still active, so the next update calls
    // Run again.
    RestartClock();
}

}  // namespace vf
