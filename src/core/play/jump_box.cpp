/*
 * Turns a beat typed as text into a new place in the song. Open remembers the beat it was given,
 * and Apply moves the song only if the box now differs from it.
 */
#include "core/play/jump_box.h"

#include <cmath>

#include "core/chart/chart_text.h"
#include "core/chart/sync_manager.h"
#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/ui/text_field.h"

namespace vf {
namespace {

constexpr float kLeastJump = 0.01f;

std::string BeatText(double beat) { return FormatNumber(static_cast<float>(beat), "#.000"); }

}  // namespace

void JumpBox::Describe(Schema<JumpBox>& s) {
    s.Field("jumpInput", &JumpBox::jumpInput);
    s.Field("music", &JumpBox::music);
    s.Operation("ModifyJumpText", &JumpBox::ModifyJumpText);
}

void JumpBox::Open(float songBeat) {
    storedSongBeat = songBeat;
    Owner().SetActive(true);
    jumpInput->SetText(BeatText(songBeat));
}

void JumpBox::Apply() {
    // Hidden before the text is read, so a bad entry closes the box too.
    Owner().SetActive(false);
    const std::optional<double> beat = ParseChartDecimal(jumpInput->Text());
    if (!beat) return Log::Error("Invalid beat entered");
    if (std::abs(*beat - storedSongBeat) <= kLeastJump) return;
    // The clock is set as well, since it may not be following the music: before its start, or after too many snaps.
    music->SetTime(
        GameState::SetSongTime(SyncManager::GetTimeAtBeat(*GameState::CurrentChart, static_cast<float>(*beat))));
    // Comes after the new time is set, since the beat follows from it.
    GameState::UpdateBeat();
}

void JumpBox::ModifyJumpText(float val) {
    const std::optional<double> beat = ParseChartDecimal(jumpInput->Text());
    // Unreadable text then counts as 0: adding 4 leaves 4.000.
    if (!beat) Log::Error("Invalid beat in text field");
    jumpInput->SetText(BeatText(beat.value_or(0) + val));
}

}  // namespace vf
