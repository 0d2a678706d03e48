/*
 * Runs a small fixed pool of halos, in which a glow with `faded` at 1 or more is free. `Trigger`
 * claims a free one by resetting it, and the update then grows it, keeps it while `held` is set,
 * and fades it until it is free again.
 */
#include "core/feedback/button_glows.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kGrowBeats = 0.25f, kFadeBeats = 0.5f;
constexpr float kFullScale = 0.34f;

}  // namespace

void ButtonGlows::Describe(Schema<ButtonGlows>& s) {
    s.Field("glowyPrefab", &ButtonGlows::glowyPrefab);
    s.Field("held", &ButtonGlows::held);
}

void ButtonGlows::OnWake() {
    for (Glow& glow : glows) glow.renderer = glowyPrefab.Instantiate(Owner()).Get<SpriteRenderer>();
}

void ButtonGlows::Trigger() {
    const auto free = std::ranges::find_if(glows, [](const Glow& glow) { return glow.faded >= 1; });
    if (free == glows.end()) return;
    free->grown = free->faded = 0;
    free->renderer->Owner().SetLocalScale(0);
}

void ButtonGlows::OnUpdate() {
    for (Glow& glow : glows)
        if (glow.faded < 1) Step(glow);
}

void ButtonGlows::Step(Glow& glow) const {
    // Progress is counted in beats, so the halos follow the tempo: at 2 beats per second growing
    // takes 0.125 seconds and fading 0.25.
    const float beats = Time::Delta() * GameState::CurrentBPS;
    if (glow.grown < 1)
        glow.grown = std::min(glow.grown + beats / kGrowBeats, 1.f);
    else if (!held || glow.faded > 0)
        glow.faded += beats / kFadeBeats;
    glow.renderer->Owner().SetLocalScale(glow.grown * kFullScale);
    glow.renderer->SetAlpha(1 - glow.faded);
}

}  // namespace vf
