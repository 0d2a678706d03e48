/*
 * Grows a spinning ring around the beats in its list and shrinks it away otherwise. Every half
 * beat WatchBeats compares the song's position with the beat at beatIndex and sets fading; the
 * updates in between only move the scale in the direction fading gives. The list must be in
 * ascending order, as the index only moves forward until resetPumps.
 */
#include "core/field/tiny_pump.h"

#include <algorithm>

#include "avatar/player.h"
#include "core/state/game_state.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

// In beats.
constexpr float kWatchInterval = 0.5f, kLead = 1, kTrail = 0.5f;

constexpr float kHiddenScale = 0.7f;
// Growing from hidden to full size takes one beat, shrinking back a quarter of one.
constexpr float kGrowthPerBeat = 0.3f, kShrinkagePerBeat = 1.2f;

}  // namespace

void TinyPump::Describe(Schema<TinyPump>& s) {
    s.Field("spinny", &TinyPump::spinny);
    s.Field("rotationSpeed", &TinyPump::rotationSpeed);
    s.Field("beats", &TinyPump::beats);
    s.Field("fading", &TinyPump::fading);
    s.Field("nextBeat", &TinyPump::nextBeat);
    s.Field("beatIndex", &TinyPump::beatIndex);
    s.Operation("resetPumps", &TinyPump::resetPumps);
}

void TinyPump::resetPumps() {
    SetScale(kHiddenScale);
    beatIndex = 0;
    fading = true;
    nextBeat = kWatchInterval;
}

void TinyPump::OnUpdate() {
    if (GameState::CurrentBeat >= nextBeat) WatchBeats();
    if (GameState::paused) return;
    const float beatsPassed = Time::Delta() * GameState::CurrentBPM / 60;
    SetScale(spinny->Owner().LocalScale().x + beatsPassed * (fading ? -kShrinkagePerBeat : kGrowthPerBeat));
    spinny->Owner().SetLocalRotation(GameState::CurrentBeat * rotationSpeed);
}

void TinyPump::WatchBeats() {
    const float beat = GameState::CurrentBeat;
    // For a pump note on beat 8 the window runs from 7 to 8.5. Inside it the ring grows only while
    // no move id is held.
    if (beatIndex < std::ssize(beats) && beat >= beats[beatIndex] - kLead && beat <= beats[beatIndex] + kTrail)
        fading = Player::moveId.has_value();
    else if (beatIndex + 1 < std::ssize(beats) && beat > beats[beatIndex] + kTrail)
        ++beatIndex;
    else
        fading = true;
    // Advances by one step a call, so after a jump in the song the looks catch up one per frame.
    nextBeat += kWatchInterval;
}

void TinyPump::SetScale(float scale) {
    spinny->Owner().SetLocalScale(std::clamp(scale, kHiddenScale, 1.f));
    // Tests the unclamped scale, so a ring that has shrunk to the hidden size is switched off
    // rather than left standing small.
    spinny->SetEnabled(scale > kHiddenScale);
}

}  // namespace vf
