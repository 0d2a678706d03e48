#include "core/field/dash_note.h"

#include <algorithm>

#include "core/chart/sync_manager.h"
#include "core/feedback/judgment_display.h"
#include "core/state/game_state.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// The animator's speed at one beat a second.
constexpr float kAnimationSpeed = 5;
constexpr float kLingerBeats = 0.5f;

}  // namespace

void DashNote::Describe(Schema<DashNote>& s) {
    s.Field("renderer", &DashNote::renderer);
    s.Field("animator", &DashNote::animator);
    s.Field("beatIndicator", &DashNote::beatIndicator);
    s.Field("beat", &DashNote::beat);
    s.Field("active", &DashNote::active);
    s.Field("fading", &DashNote::fading);
    s.Field("hit", &DashNote::hit);
    s.Field("missed", &DashNote::missed);
    s.Field("time", &DashNote::time);
    s.Field("judgmentDisplay", &DashNote::judgmentDisplay);
    s.Operation("HitNote", &DashNote::HitNote);
    s.Operation("Miss", &DashNote::Miss);
    s.Operation("Spawn", &DashNote::Spawn);
    s.Operation("SetTiming", &DashNote::SetTiming);
    s.Operation("Deactivate", &DashNote::Deactivate);
}

void DashNote::OnWake() { Show(false); }

void DashNote::Spawn() {
    fading = hit = missed = due = false;
    Show(true);
    animator->speed = GameState::CurrentBPS * kAnimationSpeed;
    animator->Play("wait");
}

void DashNote::SetTiming(float fBeat) {
    beat = fBeat;
    time = SyncManager::GetTimeAtBeat(*GameState::CurrentChart, fBeat);
}

void DashNote::HitNote(Judgment judge) {
    hit = true;
    judgmentDisplay->Display(judge);
    Deactivate();
}

void DashNote::Miss() {
    missed = true;
    judgmentDisplay->Display(Judgment::MISS);
    Deactivate();
}

void DashNote::Deactivate() {
    if (fading) return;
    fading = true;
    secondsLeft = kLingerBeats / GameState::CurrentBPS;
}

void DashNote::OnUpdate() {
    if (!active || GameState::paused) return;
    const float beatsLeft = std::max(0.f, beat - GameState::CurrentBeat);
    beatIndicator->SetText(std::to_string(CeilToInt(beatsLeft)));
    if (beatsLeft == 0 && !due) {
        due = true;
        animator->Play("go");
    }
    if (fading && (secondsLeft -= Time::Delta()) <= 0) Show(false);
}

void DashNote::Show(bool shown) {
    active = shown;
    renderer->SetEnabled(shown);
    animator->SetEnabled(shown);
    beatIndicator->SetText("");
}

}  // namespace vf
