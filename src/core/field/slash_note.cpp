/*
 * Carries a note from spawn to despawn, one update at a time. Spawn clears what the previous use
 * left behind and SetTiming supplies the beat and time the updates work from, so both must run
 * before the first update. HitNote, Miss and the expiry of a fake all end in Deactivate, which
 * sets fading; the updates then play the despawn frames, and stepping past the last one clears
 * active. After that the updates do nothing until the next Spawn.
 */
#include "core/field/slash_note.h"

#include <algorithm>
#include <cmath>

#include "core/chart/sync_manager.h"
#include "core/feedback/judgment_display.h"
#include "core/field/burst_cover.h"
#include "core/state/game_state.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// What the ring's scale exceeds its resting one by, a beat ahead.
constexpr float kRingSpread = 2.5f;
/// The body swells as each beat passes, for this share of the beat.
constexpr float kPulseLength = 0.2f, kPulseStrength = 0.8f;
constexpr float kDespawnFps = 60;

}  // namespace

void SlashNote::Describe(Schema<SlashNote>& s) {
    s.Field("renderer", &SlashNote::renderer);
    s.Field("ring", &SlashNote::ring);
    s.Field("beatIndicator", &SlashNote::beatIndicator);
    s.Field("judgmentDisplay", &SlashNote::judgmentDisplay);
    s.Field("distanceToBeatIndicator", &SlashNote::distanceToBeatIndicator);
    s.Field("autoplaySprite1", &SlashNote::autoplaySprite1);
    s.Field("autoplaySprite2", &SlashNote::autoplaySprite2);
    s.Field("despawnSprites", &SlashNote::despawnSprites);
    s.Field("beat", &SlashNote::beat);
    s.Field("angle", &SlashNote::angle);
    s.Field("fake", &SlashNote::fake);
    s.Field("active", &SlashNote::active);
    s.Field("hit", &SlashNote::hit);
    s.Field("missed", &SlashNote::missed);
    s.Field("fading", &SlashNote::fading);
    s.Field("time", &SlashNote::time);
    s.Field("autoplayMode", &SlashNote::autoplayMode);
    s.Operation("HitNote", &SlashNote::HitNote);
    s.Operation("Miss", &SlashNote::Miss);
    s.Operation("Deactivate", &SlashNote::Deactivate);
    s.Operation("Spawn", &SlashNote::Spawn);
    s.Operation("SetTiming", &SlashNote::SetTiming);
}

// Keeps the resting sprite and scales before the updates overwrite them. Later scales are
// multiples of these, so they do not build up from frame to frame.
void SlashNote::OnWake() {
    slashSprite = renderer->sprite;
    minRendererScale = renderer->Owner().LocalScale().x;
    minRingScale = ring->Owner().LocalScale().x;
    renderer->SetEnabled(false);
    ring->SetEnabled(false);
}

void SlashNote::Spawn() {
    renderer->sprite = slashSprite;
    renderer->SetEnabled(true);
    animationTime = 0;
    active = true;
    fading = hit = missed = preplayedHitsound = false;
    autoplayMode = Autoplay::NONE;
    beatIndicator->Owner().SetLocalPosition(Direction(angle) * distanceToBeatIndicator);
}

void SlashNote::SetTiming(float fBeat) {
    beat = fBeat;
    time = SyncManager::GetTimeAtBeat(*GameState::CurrentChart, fBeat);
}

void SlashNote::HitNote(Judgment judge) {
    hit = true;
    judgmentDisplay->Display(judge);
    Deactivate();
}

void SlashNote::Miss() {
    missed = true;
    judgmentDisplay->Display(Judgment::MISS);
    Deactivate();
}

// Leaves active set: OnUpdate returns early without it, and the despawn frames would not play.
void SlashNote::Deactivate() {
    fading = true;
    ring->SetEnabled(false);
    beatIndicator->SetText("");
}

void SlashNote::OnUpdate() {
    if (!active) return;
    if (fading) return StepDespawn();
    if (autoplayMode == Autoplay::NONE) YieldToBurst();
    const float beatsLeft = beat - GameState::CurrentBeat;
    ShowApproach(beatsLeft);
    if (fake && beatsLeft <= 0) Deactivate();
}

void SlashNote::YieldToBurst() {
    // Asked again on each update until a mode is found, which then holds until the next Spawn.
    autoplayMode = BurstCovering(time, true);
    if (autoplayMode != Autoplay::NONE)
        renderer->sprite = autoplayMode == Autoplay::GRACE ? autoplaySprite2 : autoplaySprite1;
}

void SlashNote::ShowApproach(float beatsLeft) {
    beatIndicator->SetText(std::to_string(CeilToInt(std::max(0.f, beatsLeft))));

    // With half a beat left, the ring has 2.25 times its resting scale and an alpha of 0.5. It
    // reaches its resting scale, opaque, on the beat itself.
    ring->SetEnabled(beatsLeft >= 0 && beatsLeft <= 1);
    ring->SetAlpha(1 - beatsLeft);
    ring->Owner().SetLocalScale((1 + kRingSpread * beatsLeft) * minRingScale);

    // The fraction of beatsLeft falls from 1 to 0 over a beat, so the swell comes just after a
    // whole beat passes. At 1.95 beats left, 0.95 - 0.8 gives 0.15, and the scale is 1.12 times
    // the resting one. Past the note's beat fmod is negative and the swell stays at 0.
    const float pulse = std::max(0.f, std::fmod(beatsLeft, 1.f) - (1 - kPulseLength));
    renderer->Owner().SetLocalScale((1 + pulse * kPulseStrength) * minRendererScale);
}

void SlashNote::StepDespawn() {
    animationTime += Time::Delta();
    // At 0.06 s this is frame 3. An empty list ends the note on the first step.
    const auto frame = static_cast<size_t>(animationTime * kDespawnFps);
    active = frame < despawnSprites.size();
    renderer->sprite = active ? despawnSprites[frame] : slashSprite;
    renderer->SetEnabled(active);
}

}  // namespace vf
